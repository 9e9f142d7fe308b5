#pragma once

#include "platform/scene/component.h"
#include "screens/popup_type.h"

namespace tinsel {

/// A popup that shows, dimmed background and all, for as long as its object is active. It closes with all the others.
class DirectPopup : public Component {
 public:
  void BtnClose();

 protected:
  explicit DirectPopup(PopupType type) : type(type) {}
  void Awake() override;

 private:
  PopupType type;
};

/// Offers to pass on the app's store link.
class ShareAppPopupView : public DirectPopup {
 public:
  ShareAppPopupView() : DirectPopup(PopupType::ShareThisApp) {}

  void BtnShareApp();
};

/// Tells about the app.
class IosInfoPopupView : public DirectPopup {
 public:
  IosInfoPopupView() : DirectPopup(PopupType::IosInfoPopup) {}
};

}  // namespace tinsel
