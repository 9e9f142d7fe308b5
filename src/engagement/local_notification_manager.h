#pragma once

#include <string>
#include <vector>

#include "engagement/notification_item.h"
#include "foundation/singleton.h"

namespace tinsel {

/// Schedules the app's reminders, on a few days after the install, and answers a tap on one.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
 public:
  using NotificationItem = tinsel::NotificationItem;

  /// The definitions, which `SettingsTheme` fills in.
  static std::vector<NotificationItem>& NotificationItems();
  /// Whether a notification has been tapped in this run.
  static bool StartedViaNotificationClick();

  void CancelAllDailyNotifications();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { InitializeNotifications(); }
  void OnRemoteSettingsRetrieved();
  void InitializeNotifications();
  void VantorsLocalNotificationsOnOnReceivedUserNotificationClick(int notificationId, const std::string& returnValue);
  static Routine LogSessionDuration();

  /// Scheduling has run since the app last came to the front.
  bool initialized = false;
  bool notificationsDisabled = false;
};

}  // namespace tinsel
