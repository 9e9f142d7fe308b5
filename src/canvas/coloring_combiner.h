#pragma once

#include "foundation/singleton.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// Keeps long undo histories short by flattening their oldest fills and strokes into the background picture.
class ColoringCombiner : public Singleton<ColoringCombiner> {
 public:
  /// So many entries are captured; they are dropped once the stack has grown to the second number.
  static constexpr int NUMBER_OF_UNDO_STEPS_FOR_GRABBING_SCREENSOT = 75;
  static constexpr int NUMBER_OF_UNDO_STEPS_FOR_CLEANUP = 100;

  /// Whether the current drawing has been flattened, so that an empty stack no longer means an empty canvas.
  static bool IsColoringCombined() { return *isColoringCombined; }
  static void SetIsColoringCombined(bool combined) { isColoringCombined = combined; }

  /// Looks at the stack after a push, and captures or flattens when that is due.
  void PersistImageExceptLastUndoSteps();

 protected:
  void Start() override;

 private:
  Routine Capture();
  void Flatten();

  static inline PerRun<bool> isColoringCombined;

  RoutineHandle capture;
  TexturePtr backgroundTexture;  ///< The capture that waits to become the background, if there is one.
  int falseTries = 0;
};

}  // namespace tinsel
