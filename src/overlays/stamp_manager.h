#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The stamps on the drawing, and which of them is being edited.
class StampManager : public Singleton<StampManager> {
 public:
  Ref<Transform> stampContainerParent;

  bool IsStampInEditMode() const { return false; }
  void DeactivateStampEditMode(bool /*pTappedGreenButtonInToolset*/, bool /*animation*/) {}
  void DeactivateEditModeIfClickedOnNonUIObject(Vec2 /*touch*/) {}
  /// The stamp in edit mode is being turned or resized by its handle.
  bool IsUsingRotateResizeTool() const { return false; }
  bool IsStampDragable() const { return false; }
  void SetPosition(Vec2 /*screenPosition*/) {}
  void ResetStampSpawnGrid() {}
};

}  // namespace tinsel
