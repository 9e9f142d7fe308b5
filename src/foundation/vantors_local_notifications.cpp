/*
 * Hands notifications to the device plug-in and brings taps back as an event. Scheduling turns a
 * moment into seconds from now and passes on a flat record; each resume collects the id and value
 * of a tap, clears them in the plug-in and raises the event. One shared flag makes the plug-in
 * start once, whether Awake or the first scheduling comes first.
 */
#include "foundation/vantors_local_notifications.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/device_plugin.h"

namespace tinsel {
namespace {

// Indexed by the value of NotificationType, so the order must follow the enum, and a new type
// needs its name here.
constexpr std::string_view kTypeNames[] = {"General", "DailyNewContent", "PlayColoringPage"};

PerRun<bool> isInitialized;

LocalNotificationsPlugin& Notifications() { return Service<LocalNotificationsPlugin>::Get(); }

}  // namespace

void VantorsLocalNotifications::Initialize() {
  // The exchange sets the flag and returns its former value in one step, so a second call leaves
  // before it reaches the plug-in.
  if (std::exchange(*isInitialized, true)) return;
  Notifications().InitiatePlugin("VantorsLocalNotificationsPlugin", Log::Enabled());
}

bool VantorsLocalNotifications::IsInitialized() { return *isInitialized; }

std::string_view VantorsLocalNotifications::NameOf(NotificationType type) { return kTypeNames[static_cast<int>(type)]; }

void VantorsLocalNotifications::ScheduleNotification(const NotificationItem& notification) {
  Initialize();
  // The cast drops fractions: a moment 90.9 seconds ahead is scheduled in 90.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(notification.NotificationMoment - Time::Now());
  if (seconds.count() < 0) return;
  Log::Info("Notify {0} :: Moment {1} :: OverSeconds {2} ", notification.NotificationReturnValue,
            FormatDateTime(notification.NotificationMoment, "MM/dd/yyyy HH:mm:ss"), seconds.count());
  // The record holds the delay as an int, so a longer wait is capped at 2147483647 seconds, about
  // 68 years, instead of wrapping.
  Notifications().SetScheduledLocalNotification({
      .seconds = static_cast<int>(std::min<std::int64_t>(seconds.count(), std::numeric_limits<int>::max())),
      .id = notification.NotificationId,
      .tag = notification.NotificationTag,
      .returnValue = notification.NotificationReturnValue,
      .type = std::string(NameOf(notification.NotificationType)),
      .channelId = notification.ChannelId,
      .channelName = notification.ChannelName,
      .channelDescription = notification.ChannelDescription,
      .title = notification.NotificationTitle,
      .shortDescription = notification.NotificationShortDescription,
      .longDescription = notification.NotificationLongDescription,
      .largeIconPath = notification.LargeIconPath,
      .importance = static_cast<int>(notification.Importance),
      .titleTerm = notification.NotificationTitleTerm,
      .textTerm = notification.NotificationTextTerm,
  });
}

void VantorsLocalNotifications::CancelAllNotifications() { Notifications().RemoveAllNotifications(); }

void VantorsLocalNotifications::CancelNotificationsByTag(std::string_view tag) {
  Notifications().RemoveNotificationsWithTag(tag);
}

void VantorsLocalNotifications::GetLocalNotificationClick() {
  // Both values must be read before the clear. The event comes last, so that a handler which
  // causes another lookup does not receive the same tap again.
  const int id = Notifications().GetNotificationId();
  const std::string returnValue = Notifications().GetNotificationReturnValue();
  Notifications().ClearReceivedNotificationData();
  Log::Info("Tapped notification: id {}, value \"{}\"", id, returnValue);
  OnReceivedUserNotificationClick(id, returnValue);
}

void VantorsLocalNotifications::Awake() { Initialize(); }

void VantorsLocalNotifications::OnApplicationPause(bool paused) {
  if (!paused) GetLocalNotificationClick();
}

}  // namespace tinsel
