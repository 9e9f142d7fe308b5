#pragma once

#include <memory>

#include "screens/direct_popups.h"

namespace tinsel {

class ColoringPageModel;
class Image;
class Label;
struct NotificationItem;

/// Shows the page that a tapped notification was about, and offers to colour it.
class NotificationPopupView : public DirectPopup {
 public:
  NotificationPopupView() : DirectPopup(PopupType::LocalNotification) {}

  Ref<Image> picture;
  Ref<Label> header;

  void SetupNotificationPopup(std::shared_ptr<ColoringPageModel> coloringPage,
                              const NotificationItem& notificationItem);
  void BtnPlay();

 private:
  std::shared_ptr<ColoringPageModel> page;
};

}  // namespace tinsel
