/*
 * Decides when reminders are scheduled and what follows a tap on one. `Awake` subscribes to taps
 * and to the arrival of the remote settings; those settings, a pause or the end of the app then
 * lead to `InitializeNotifications`, which hands the shared definitions to
 * `ScheduleNotifications`. The `initialized` flag lets only the first of these through until a tap
 * clears it. A tap is also reported to analytics and may open the page it names.
 */
#include "engagement/local_notification_manager.h"

#include <algorithm>

#include "engagement/advertising_manager.h"
#include "engagement/analytics_handler.h"
#include "engagement/notification_scheduling.h"
#include "library/init_coloringpage_index.h"
#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/services/system.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using Bridge = VantorsLocalNotifications;
using LogType = AnalyticsHandler::LogType;

constexpr float kSecondsAfterRemoteSettings = 5;
constexpr float kShortestRunToScheduleAtPause = 10;
constexpr int kSecondsBetweenDurationEvents = 10;

// The order matters: `ScheduleNotifications` pairs each definition with the hour at the same
// position in the scenario. The list has to be filled before scheduling runs.
PerRun<std::vector<NotificationItem>> definitions;
PerRun<bool> startedViaClick;

auto FindPage(const std::string& name) { return InitColoringpageIndex::Instance()->GetColoringPageByName(name); }

// Leads to the index first and opens the popup over it. When the page named by the notification is
// not found, the user simply stays on the index.
void GoToPageOf(const NotificationItem& item) {
  AdvertisingManager::Instance()->BlockActionAfterReturnFromInterstitial();
  WindowManager::instance()->BlockAllUserInput(false);
  WindowManager::instance()->SwitchToPage(ScreenType::index);
  if (const auto page = FindPage(item.NotificationActionInfo))
    PopupManager::Instance()->OpenNotificationReceivedPopup(page, item);
}

}  // namespace

std::vector<NotificationItem>& LocalNotificationManager::NotificationItems() { return *definitions; }
bool LocalNotificationManager::StartedViaNotificationClick() { return *startedViaClick; }

void LocalNotificationManager::Awake() {
  // Without hours or days nothing could be scheduled, so no events are subscribed to. The flag is
  // kept because pause and quit still reach `InitializeNotifications`.
  notificationsDisabled = SettingsTheme::NotificationHoursScenarios().empty() ||
                          SettingsTheme::SchedulingNotificationsAtDaysSinceAppStart().empty();
  if (notificationsDisabled) return;
  Bridge::OnReceivedUserNotificationClick.Add(
      this, &LocalNotificationManager::VantorsLocalNotificationsOnOnReceivedUserNotificationClick);
  RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &LocalNotificationManager::OnRemoteSettingsRetrieved);
}

void LocalNotificationManager::OnRemoteSettingsRetrieved() {
  Log::Info("Notification Initialization after remote settings retrieved. BuildVersionFirstInstall: {}",
            AppSettings::BuildVersionFirstInstall());
  Invoke(kSecondsAfterRemoteSettings, [this] { InitializeNotifications(); });
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  // A run of 10 seconds or less schedules nothing at a pause; quitting has no such limit.
  if (paused && Time::RealtimeSinceStartup() > kShortestRunToScheduleAtPause) InitializeNotifications();
}

void LocalNotificationManager::InitializeNotifications() {
  // The flag is set before scheduling starts, so a call that ends early, on a day that is not
  // listed for instance, also uses up the turn. When notifications are disabled the flag is left
  // untouched.
  if (notificationsDisabled || std::exchange(initialized, true)) return;
  Log::Info("Notifications: Start to schedule notifications");
  ScheduleNotifications(*definitions, [](const std::string& name) { return FindPage(name) != nullptr; });
}

void LocalNotificationManager::CancelAllDailyNotifications() {
  if (Service<System>::Get().Platform() != PlatformKind::Android) return;
  // The tag is the type's name, the same text that scheduling puts into `NotificationTag`; the two
  // must stay alike for the cancelling to match.
  Bridge::CancelNotificationsByTag(Bridge::NameOf(Bridge::NotificationType::DailyNewContent));
}

void LocalNotificationManager::VantorsLocalNotificationsOnOnReceivedUserNotificationClick(
    int notificationId, const std::string& returnValue) {
  Log::Info("NOTIFICATION CLICK RECEIVED: TYPE[{}]  VALUE[{}]", notificationId, returnValue);
  // Lets the reminders be scheduled afresh at the next pause or quit. This happens for a negative
  // id too, which is otherwise ignored: it is neither reported nor counted as a start by a tap.
  initialized = false;
  if (notificationId < 0) return;

  startedViaClick = true;
  AnalyticsHandler::LogDefaultActivityEvent(LogType::NotificationClicks, "NotificationClickId",
                                            std::to_string(notificationId));
  AnalyticsHandler::LogDefaultActivityEvent(LogType::NotificationClicksValue, "NotificationClickValue", returnValue);
  StartRoutine(LogSessionDuration());

  // The first definition with this id wins. Only a page reminder with a title term leads anywhere;
  // the others end with the reports above.
  const auto item = std::ranges::find(*definitions, notificationId, &NotificationItem::NotificationId);
  if (item != definitions->end() && item->NotificationType == Bridge::NotificationType::PlayColoringPage &&
      !item->NotificationTitleId.empty()) {
    GoToPageOf(*item);
  }
}

Routine LocalNotificationManager::LogSessionDuration() {
  // Runs without an end of its own and reports the time since the tap, not the step: 10, 20, 30
  // and so on.
  for (int seconds = kSecondsBetweenDurationEvents;; seconds += kSecondsBetweenDurationEvents) {
    co_await RealSeconds{kSecondsBetweenDurationEvents};
    AnalyticsHandler::LogDefaultActivityEvent(LogType::NotificationSessionDuration, "NotificationSessionDuration", "",
                                              seconds);
  }
}

}  // namespace tinsel
