#pragma once

#include <functional>
#include <span>
#include <string>

#include "engagement/notification_item.h"

namespace tinsel {

/// On one of the scheduling days after the install, replaces the pending notifications by those of `items` that remote
/// configuration and its hour scenario ask for. `pageExists` is asked about those that point to a page.
void ScheduleNotifications(std::span<const NotificationItem> items,
                           const std::function<bool(const std::string& name)>& pageExists);

struct ReminderWords {
  std::string title;
  std::string text;
};

/// The words of a reminder in the language of the moment, the title in capitals. A term without a text gives none.
ReminderWords WordsOfReminder(std::string_view titleTerm, std::string_view textTerm);

}  // namespace tinsel
