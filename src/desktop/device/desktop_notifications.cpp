/*
 * Keeps a saved schedule of notifications and shows them through notify-send when they fall due.
 * ShowThoseDue takes entries off the schedule and notes their launches in `shown`, where removal
 * by tag can still find and stop them. A click comes back through the launch's callback, which
 * records the notification and asks the host to bring the app forward. Changes to the schedule are
 * saved as they are made.
 */
#include "desktop/device/desktop_notifications.h"

#include <algorithm>

#include "engagement/notification_scheduling.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace tinsel {
namespace {

/// The name of the action that a click on the notification itself stands for.
constexpr std::string_view kClickAction = "default";

// Rounds down, so a notification due at second 10 is not shown at 9.9.
std::int64_t SecondsNow() {
  return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count();
}

/// notify-send reads escapes in a body, and the desktop reads markup there.
std::string LiteralBody(std::string_view text) {
  // Turns a<b into a&lt;b and doubles a backslash. Working byte by byte leaves UTF-8 intact, since
  // the bytes of its longer characters never equal these ASCII ones.
  std::string body;
  for (const char byte : text) {
    body += byte == '&' ? "&amp;" : byte == '<' ? "&lt;" : byte == '\\' ? "\\\\" : std::string(1, byte);
  }
  return body;
}

/// The words in the language of the moment where the terms are known; else those that were stored.
ReminderWords WordsToShow(const ScheduledNotification& notification) {
  if (!notification.titleTerm.empty() || !notification.textTerm.empty()) {
    ReminderWords words = WordsOfReminder(notification.titleTerm, notification.textTerm);
    // Title and text are taken together: if either translation is empty, both stored words are
    // used, so the two never mix languages.
    if (!words.title.empty() && !words.text.empty()) return words;
  }
  return {notification.title, notification.text};
}

Launcher::Command CommandToShow(const ScheduledNotification& notification) {
  // Importance 0 to 2 is shown with low urgency; negative values and those from 3 up count as
  // normal.
  const bool isMinor = notification.importance >= 0 && notification.importance <= 2;
  Launcher::Command command{
      "notify-send", "--app-name=Tinsel", isMinor ? "--urgency=low" : "--urgency=normal",
      fmt::format("--action={}={}", kClickAction, Localization::Translate("Desktop.OpenNotification"))};
  if (!notification.iconPath.empty()) command.push_back("--icon=" + notification.iconPath);
  const auto [title, text] = WordsToShow(notification);
  // The double dash ends the options, so a title that begins with a dash is still read as a title.
  command.insert(command.end(), {"--", title, LiteralBody(text)});
  return command;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::shared_ptr<const DesktopHost> host)
    : host(std::move(host)), schedule(LoadNotificationSchedule()) {
  const std::int64_t now = SecondsNow();
  // Entries due at this very second are dropped as well. The file is rewritten only if something
  // was removed.
  if (std::erase_if(schedule, [now](const ScheduledNotification& entry) { return entry.due <= now; })) {
    Log::Info("Notification: dropped those that fell due while the app was closed");
    SaveNotificationSchedule(schedule);
  }
}

DesktopNotifications::~DesktopNotifications() {
  // The callbacks of running programs hold `this`, so the programs are stopped before the object
  // goes.
  for (const auto& [launch, tag] : shown) host->launcher->Stop(launch);
}

void DesktopNotifications::ShowThoseDue() {
  if (schedule.empty()) return;
  // The time is read once for both passes. With a second reading, an entry falling due in between
  // would be erased without having been shown.
  const auto isDue = [now = SecondsNow()](const ScheduledNotification& entry) { return entry.due <= now; };
  for (const ScheduledNotification& entry : schedule) {
    if (isDue(entry)) Show(entry);
  }
  if (std::erase_if(schedule, isDue)) SaveNotificationSchedule(schedule);
}

// The callback keeps its own copy of the notification, because the schedule's entry is erased
// right after the launch.
void DesktopNotifications::Show(const ScheduledNotification& notification) {
  // notify-send waits until the notification is gone, and names the action if one was taken.
  const Launcher::Id launch =
      host->Launch(CommandToShow(notification), [this, notification](const LaunchResult& result) {
        // A notification that was closed without a click doesn't name the action, and nothing more
        // happens.
        if (!result.output.starts_with(kClickAction)) return;
        // Must be set before the app is brought forward, since on resuming it asks which
        // notification was clicked.
        activated = notification;
        host->bringToFront();
      });
  shown.emplace(launch, notification.tag);
}

void DesktopNotifications::SetScheduledLocalNotification(const LocalNotificationRequest& request) {
  // Scheduling an id again replaces its pending entry instead of adding a second one.
  std::erase_if(schedule, [&](const ScheduledNotification& entry) { return entry.id == request.id; });
  // A request for 60 seconds made at second 1000 falls due at 1060. The short description stands
  // in when there is no long one.
  schedule.push_back({.due = SecondsNow() + request.seconds,
                      .id = request.id,
                      .tag = request.tag,
                      .returnValue = request.returnValue,
                      .title = request.title,
                      .text = request.longDescription.empty() ? request.shortDescription : request.longDescription,
                      .iconPath = request.largeIconPath,
                      .importance = request.importance,
                      .titleTerm = request.titleTerm,
                      .textTerm = request.textTerm});
  SaveNotificationSchedule(schedule);
}

void DesktopNotifications::RemoveAllNotifications() {
  RemoveThose([](const std::string&) { return true; });
}

void DesktopNotifications::RemoveNotificationsWithTag(std::string_view tag) {
  RemoveThose([&](const std::string& other) { return other == tag; });
}

void DesktopNotifications::RemoveThose(const std::function<bool(const std::string& tag)>& matches) {
  for (const auto& [launch, tag] : shown) {
    // The launches are stopped while `shown` still holds their ids; the matching entries are
    // erased afterwards.
    if (matches(tag)) host->launcher->Stop(launch);
  }
  std::erase_if(shown, [&](const auto& entry) { return matches(entry.second); });
  if (std::erase_if(schedule, [&](const auto& entry) { return matches(entry.tag); }))
    SaveNotificationSchedule(schedule);
}

}  // namespace tinsel
