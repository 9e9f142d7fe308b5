#pragma once

#include <string>

#include "foundation/vantors_local_notifications.h"

namespace tinsel {

/// The definition of a local notification.
struct NotificationItem {
  int NotificationId = 0;
  int NotificationAfterHour = 0;
  std::string NotificationTitleId;     ///< A term.
  std::string NotificationTextId;      ///< A term.
  std::string NotificationActionInfo;  ///< The page's name for `PlayColoringPage`; otherwise a label.
  VantorsLocalNotifications::NotificationType NotificationType = {};
  VantorsLocalNotifications::NotificationImportance NotificationImportance = {};
};

}  // namespace tinsel
