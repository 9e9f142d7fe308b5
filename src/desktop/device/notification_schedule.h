#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinsel {

/// A notification that is still to be shown.
struct ScheduledNotification {
  /// Seconds since 1970, UTC.
  std::int64_t due = 0;
  int id = 0;
  std::string tag;
  std::string returnValue;
  std::string title;
  std::string text;
  std::string iconPath;
  int importance = 0;
  /// The terms of the title and the text, which are translated when it shows. Earlier versions stored words alone.
  std::string titleTerm;
  std::string textTerm;
};

/// What the data folder holds; none, with a warning, when that is damaged.
std::vector<ScheduledNotification> LoadNotificationSchedule();
void SaveNotificationSchedule(const std::vector<ScheduledNotification>& schedule);

}  // namespace tinsel
