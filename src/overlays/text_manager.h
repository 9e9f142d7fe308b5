#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The texts on the drawing, and which of them is being edited.
class TextManager : public Singleton<TextManager> {
 public:
  Ref<Transform> textContainerParent;

  bool IsTextInEditMode() const { return false; }
  void DeactivateTextEditMode(bool /*pTappedGreenButtonInToolset*/, bool /*animation*/) {}
  void DeactivateEditModeIfClickedOutsideTextInEditMode(Vec2 /*touch*/) {}
  /// The text in edit mode is being turned or resized by its handle.
  bool IsUsingRotateResizeTool() const { return false; }
  bool IsTextDragable() const { return false; }
  void SetPosition(Vec2 /*screenPosition*/) {}
};

}  // namespace tinsel
