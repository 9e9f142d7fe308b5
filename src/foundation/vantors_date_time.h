#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace tinsel {

/// The fixed texts in which the app stores and reports local dates and times. An 8-date is a text "yyyyMMdd".
class VantorsDateTime {
 public:
  /// Seconds as "05:07", or "1:05:07" from an hour on. Whole days are dropped.
  static std::string TimeToString(float time);
  /// "2026-12-20 05:07:09".
  static std::string DateTimeToStringPrefs(DateTime dateTime);
  /// The reverse; any other text gives now.
  static DateTime StringToDateTimePrefs(std::string_view strDateTime);
  static std::string HourToStringPrefs(DateTime dateTime);
  /// The English name.
  static std::string WeekDayToStringPrefs(DateTime dateTime);
  /// Whole seconds, and never below 0.
  static long long GetDifferenceInSeconds(DateTime endDate, DateTime startDate);
  /// Whole seconds since 1970 UTC, going by today's distance between local time and UTC.
  static double ConvertToUnixTimestamp(DateTime date);

  static int GetFormattedCurrentDate();
  static std::string GetFormattedCurrentDateString();

  /// `kMinDateTime` for anything but the 8-date of a real day.
  static DateTime Convert8DateStringIntoDateTime(std::string_view dateString);
  /// -1 for a text of another length, or when the part is no number.
  static int GetYearFrom8StringDate(std::string_view dateString);
  static int GetMonthFrom8StringDate(std::string_view dateString);
  static int GetDayFrom8StringDate(std::string_view dateString);
  /// Nothing for a text of another length.
  static std::optional<std::string> GetMonthDayFrom8StringDate(std::string_view dateString);
  static std::optional<std::string> ReplaceYear8StringDate(std::string_view dateString,
                                                           std::string_view yearReplacement);
};

}  // namespace tinsel
