#pragma once

#include <map>
#include <optional>

#include "desktop/device/desktop_host.h"
#include "desktop/device/notification_schedule.h"
#include "platform/services/device_plugin.h"

namespace tinsel {

/// Keeps scheduled notifications in the data folder, and shows each through notify-send when it is due while the app
/// runs. One that fell due while the app was closed is dropped at the next start: the user has come back meanwhile.
/// A new one replaces a scheduled one with its id.
class DesktopNotifications final : public LocalNotificationsPlugin {
 public:
  explicit DesktopNotifications(std::shared_ptr<const DesktopHost> host);
  /// Withdraws those on the screen, which could no longer reach the app.
  ~DesktopNotifications() override;

  void ShowThoseDue();

  void SetScheduledLocalNotification(const LocalNotificationRequest& request) override;
  void RemoveAllNotifications() override;
  void RemoveNotificationsWithTag(std::string_view tag) override;
  int GetNotificationId() const override { return activated ? activated->id : -1; }
  std::string GetNotificationReturnValue() const override { return activated ? activated->returnValue : ""; }
  void ClearReceivedNotificationData() override { activated.reset(); }

 private:
  void Show(const ScheduledNotification& notification);
  void RemoveThose(const std::function<bool(const std::string& tag)>& matches);

  std::shared_ptr<const DesktopHost> host;
  std::vector<ScheduledNotification> schedule;
  /// The tags of those that were shown, by the notify-send that waits on each.
  std::map<Launcher::Id, std::string> shown;
  std::optional<ScheduledNotification> activated;
};

}  // namespace tinsel
