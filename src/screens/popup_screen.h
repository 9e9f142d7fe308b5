#pragma once

#include <string>

#include "platform/scene/component.h"
#include "screens/popup_type.h"

namespace tinsel {

/// One of `PopupManager`'s popups. Its object stays active; a flag of the `Animator` above it, which all popups share,
/// brings it into view.
class PopupScreen : public Component {
 public:
  /// The one open popup of the app, or `none`. Drawing and zooming wait while there is one.
  static PopupType CurrentlyOpenPopup();
  static void SetCurrentlyOpenPopup(PopupType type);
  static bool IsAnyOpen() { return CurrentlyOpenPopup() != PopupType::none; }

  std::string TriggerName;
  PopupType Type = PopupType::none;

  bool Shown() const { return shown; }
  virtual void Show();
  void Hide(bool instantHide);

 protected:
  void Awake() override;

 private:
  bool shown = false;
};

}  // namespace tinsel
