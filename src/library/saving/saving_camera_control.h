#pragma once

#include <limits>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/event.h"
#include "platform/core/fine_coverage.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace tinsel {

/// The camera on its object pictures the canvas for saving. The object is active only during a capture.
class SavingCameraControl : public Component {
 public:
  /// Whatever is still animating on the canvas jumps to its end here, so that it is saved whole.
  static inline StaticEvent<> OnBeforeCapture;

  /// The middle of the canvas.
  Ref<Transform> subject;

  /// A new picture of so many world units around the subject, one to a pixel. `only` takes the place of the camera's
  /// layers. What nothing covers is white, or transparent in a format with alpha.
  TexturePtr Capture(Vec2i size, TextureFormat format, std::optional<LayerMask> only = {});
  /// Draws what is on the layers `only` over `coverage`, finer than the picture of `size` and shrunk to it later, for
  /// lines that lie on each other: at the picture's size their soft edges add up to a jagged one. A coverage of
  /// another size is started anew. It draws in bands of rows, `bands` of them from the row `from` on, and answers the
  /// row after the last that it drew.
  int DrawSmoothly(Vec2i size, LayerMask only, FineCoverage& coverage, int from = 0,
                   int bands = std::numeric_limits<int>::max());

 private:
  /// In world units; `rise` is how far its middle lies above the subject.
  struct View {
    float height = 0, rise = 0;
  };

  Camera& SavingCamera() const;
  /// Over what `picture` holds, or cleared.
  void Render(const TexturePtr& picture, View view, std::optional<LayerMask> only, bool over = false);
  void EnableSaveCamera(const TexturePtr& target, View view);
  void DisableSaveCamera();
};

}  // namespace tinsel
