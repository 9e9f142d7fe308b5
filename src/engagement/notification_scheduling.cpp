/*
 * Replaces the pending notifications by a new set, built from the definitions, the remote settings
 * and the theme. `ScheduleNotifications` checks the day, clears what is pending, picks the hour
 * scenario and filters the items; `Schedule` then works out the words and the moment of each and
 * passes it to the native bridge. An item's position in the list decides its hour, so the order of
 * the definitions matters.
 */
#include "engagement/notification_scheduling.h"

#include <algorithm>

#include "foundation/kellix_io.h"
#include "foundation/vantor_tools_general.h"
#include "foundation/vantors_native_tools.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/relative_path.h"
#include "platform/storage/resources.h"
#include "platform/text/localization.h"
#include "platform/text/unicode.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using Bridge = VantorsLocalNotifications;

const std::string LARGE_ICON_EXPORT_PATH = "notification_icon";
const std::string RESOURCES_ICON_PATH = "Images/Notifications/";
// Listed among the days, this value allows scheduling on any day.
constexpr int kEveryDay = 999;
constexpr int kFirstSdkWithEmoji = 23;

bool IsSchedulingDay() {
  // Counts full 24-hour spans since the install, not calendar dates: 42 hours are 1.75 days and
  // give day 1, even if midnight has passed twice.
  const int day = static_cast<int>(TotalDays(Time::Now() - AppSettings::AppInstallDateTime()));
  return std::ranges::any_of(SettingsTheme::SchedulingNotificationsAtDaysSinceAppStart(),
                             [day](int listed) { return listed == day || listed == kEveryDay; });
}

// A beta shortens an hour to 15 seconds, so 24 hours become 360 seconds instead of 86400. For a
// new user who is spared adverts the interval is zero, which puts the moment at the present and
// makes `Schedule` skip the reminder.
std::chrono::seconds GetSecondsIntervalToAddForKey(int hours) {
  if (SettingsTheme::IsNewUserSparedAdverts()) return std::chrono::seconds{0};
  return std::chrono::seconds{hours * (AppSettings::IsRunningAsBeta() ? 15 : 3600)};
}

std::string GetNotificationFilename() {
  // A remote name that `SafeRelativePath` does not accept counts as empty, and the theme's icon
  // takes its place.
  std::string name = SafeRelativePath(Trimmed(RemoteSettings::Settings().notificationIcon)).value_or("");
  if (name.empty()) name = SettingsTheme::LargeNotificationIcon;
  Log::Info("Notification ICON in use: {}", name);
  return name;
}

/// Copies the icon to where the system can read it, and answers that file's full path; empty when that failed.
std::string ExportNotificationIcon() {
  auto icon = Resources::LoadBitmap(RESOURCES_ICON_PATH + GetNotificationFilename());
  // The second fallback: the name was usable, but no bitmap could be loaded under it.
  if (!icon) icon = Resources::LoadBitmap(RESOURCES_ICON_PATH + SettingsTheme::LargeNotificationIcon);
  if (!icon) {
    Log::Error("Notification ICON not readable! Set the image to read/write enabled to make this work.");
    return {};
  }
  if (!KellixIO::ExportTextureToImageFormat(std::move(*icon), LARGE_ICON_EXPORT_PATH, KellixIO::ImageEncoding::PNG,
                                            100))
    return {};
  return KellixIO::AppRootDevicePath() + "/" + LARGE_ICON_EXPORT_PATH + ".png";
}

// Emoji codes are converted from SDK 23 on and removed below it. A term without a translation
// gives an empty text, which makes `Schedule` skip the reminder.
std::string TextForDevice(std::string_view term) {
  const std::string text = Localization::Translation(term).value_or("");
  return VantorsNativeTools::DeviceInfo::DeviceSDK() < kFirstSdkWithEmoji
             ? VantorToolsGeneral::RemoveUTFCodesFromString(text)
             : VantorToolsGeneral::ConvertUTFCodesInString(text);
}

// `hours` sets only the moment. The return value is made from the definition: 24 in
// `NotificationAfterHour` and the page Owl give "HOUR24-ACTIONINFO-Owl".
void Schedule(const NotificationItem& item, int hours, const std::string& iconPath) {
  const auto [title, text] = WordsOfReminder(item.NotificationTitleId, item.NotificationTextId);
  const Bridge::NotificationItem notification{
      .NotificationId = item.NotificationId,
      .NotificationTag = std::string(Bridge::NameOf(item.NotificationType)),
      .NotificationReturnValue =
          fmt::format("HOUR{}-ACTIONINFO-{}", item.NotificationAfterHour, item.NotificationActionInfo),
      .NotificationType = item.NotificationType,
      .NotificationMoment = Time::Now() + GetSecondsIntervalToAddForKey(hours),
      .ChannelId = "New",
      .ChannelName = "New Content",
      .ChannelDescription = "New content notifications",
      .NotificationTitle = title,
      .NotificationShortDescription = text,
      .NotificationLongDescription = text,
      .LargeIconPath = iconPath,
      .Importance = item.NotificationImportance,
      .NotificationTitleTerm = item.NotificationTitleId,
      .NotificationTextTerm = item.NotificationTextId};
  // By now the older notifications are cancelled, so a reminder skipped here leaves nothing
  // pending in its place.
  if (title.empty() || text.empty() || notification.NotificationMoment <= Time::Now()) {
    Log::Info("Notification {} skipped due to content issue", item.NotificationId);
    return;
  }
  Bridge::ScheduleNotification(notification);
}

}  // namespace

void ScheduleNotifications(std::span<const NotificationItem> items,
                           const std::function<bool(const std::string& name)>& pageExists) {
  if (!IsSchedulingDay()) {
    Log::Info(
        "Notifications: This day is not a day for scheduling notifications "
        "(SettingsTheme.SchedulingNotificationsAtDaysSinceAppStart)");
    return;
  }
  // Comes after the check of the day, so on other days the pending reminders stay. It comes before
  // the other checks, so the type "none" or an unknown scenario leaves no reminders at all.
  Bridge::CancelAllNotifications();
  const std::string wantedType = ToLower(RemoteSettings::Settings().NotificationType);
  if (wantedType == "none") return;
  if (items.empty()) Log::Info("Notif: NO NOTIFICATION ITEMS!!");

  const auto& scenarios = SettingsTheme::NotificationHoursScenarios();
  const auto scenario = scenarios.find(static_cast<std::int32_t>(RemoteSettings::Settings().notificationScenario));
  if (scenario == scenarios.end()) {
    Log::Warning("Notification; notification scenario does not exists!");
    return;
  }

  const std::vector<int>& hours = scenario->second;
  // Unset means not exported yet, while an empty path means that the export failed. The icon is
  // thus exported at most once, and not at all when every item is filtered out.
  std::optional<std::string> iconPath;
  // The first hour that is not positive ends the loop. With the hours 24, 72, 0, 168 and four
  // items, only the first two are looked at. An item that is filtered out still uses up its hour;
  // the next one does not move forward.
  for (std::size_t i = 0; i < items.size() && i < hours.size() && hours[i] > 0; ++i) {
    const NotificationItem& item = items[i];
    const std::string_view type = Bridge::NameOf(item.NotificationType);
    if (wantedType != "all" && wantedType != ToLower(type)) {
      Log::Info("Notification: Skipping notification because of excluded notification type: {} (ID: {})", type,
                item.NotificationId);
    } else if (item.NotificationType == Bridge::NotificationType::PlayColoringPage &&
               !pageExists(item.NotificationActionInfo)) {
      Log::Warning("Notification: Coloringpage defined, but not present in the app! {}", item.NotificationActionInfo);
    } else {
      Log::Info("Add notification ID:{} Scheduled:{}", item.NotificationId, hours[i]);
      if (!iconPath) iconPath = ExportNotificationIcon();
      Schedule(item, hours[i], *iconPath);
    }
  }
}

ReminderWords WordsOfReminder(std::string_view titleTerm, std::string_view textTerm) {
  // The language code goes along because capitals depend on the language, as with the Turkish
  // dotted i.
  return {ToUpper(TextForDevice(titleTerm), Localization::CurrentLanguage().code), TextForDevice(textTerm)};
}

}  // namespace tinsel
