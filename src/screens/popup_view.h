#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

/// The dimmed container in which the colouring and effects screens show a question or the colour picker. It gives way
/// to `PopupManager`'s popups, and does not count as one of them.
class PopupView : public Component {
 public:
  static inline StaticEvent<> OnOpenPopup;

  Ref<SceneObject> PopupMainContainer;

  /// The panel on show, until it has gone when it closes.
  const Ref<SceneObject>& CurrentlyOpenPopup() const { return currentlyOpenPopup; }
  bool IsPopupShown() const { return static_cast<bool>(currentlyOpenPopup); }
  /// A panel is on show and not on its way out.
  bool IsPopupStaying() const { return IsPopupShown() && !closing; }
  /// No popup of any kind is in the way.
  bool CanOpenPopup() const;

  bool tryOpenPopup(SceneObject& popupScreen);
  void tryCloseCurrentlyOpenPopup();
  void tryCloseCurrentlyOpenPopupInstantly();

 protected:
  void Awake() override;

 private:
  Ref<SceneObject> currentlyOpenPopup;
  bool closing = false;
};

}  // namespace tinsel
