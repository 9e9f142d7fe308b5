/*
 * Converts between date values and the fixed texts used for storage and display. The readers of
 * 8-dates share NumberIn, which checks the length and parses one part, and each of them turns its
 * failure into a fallback value. Only Convert8DateStringIntoDateTime checks that the parts form a
 * real day; the single-part readers accept any number.
 */
#include "foundation/vantors_date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace tinsel {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kStoredPattern = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view k8DatePattern = "yyyyMMdd";

bool Has8DateLength(std::string_view text) { return text.size() == k8DatePattern.size(); }

void LogConversionError(std::string_view text, std::string_view what) {
  Log::Info("Date conversion error: \"{}\" is no {}", text, what);
}

/// A part of an 8-date as a number, which may have a sign and white space around it.
std::optional<int> NumberIn(std::string_view date, std::size_t first, std::size_t length) {
  // A wrong length is reported to the caller but not logged.
  if (!Has8DateLength(date)) return std::nullopt;
  std::istringstream part{std::string(date.substr(first, length))};
  int number = 0;
  char more = 0;
  // The second read skips white space and must find nothing more, so "1 " gives 1 while "1x" is
  // refused.
  if (part >> number && !(part >> more)) return number;
  LogConversionError(part.str(), "number");
  return std::nullopt;
}

}  // namespace

std::string VantorsDateTime::TimeToString(float time) {
  // Rounding to milliseconds first absorbs small float errors: 59.9996 becomes 60 seconds and
  // shows as "01:00", while 59.9 shows as "00:59".
  const long long seconds = std::llround(time * 1000.0) / 1000;
  // The hours wrap at a day: 90000 seconds are 25 hours and show as "1:00:00".
  const long long hours = seconds / 3600 % 24;
  return (hours > 0 ? fmt::format("{}:", hours) : "") + fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string VantorsDateTime::DateTimeToStringPrefs(DateTime dateTime) {
  return FormatDateTime(dateTime, kStoredPattern);
}

DateTime VantorsDateTime::StringToDateTimePrefs(std::string_view strDateTime) {
  return ParseDateTime(strDateTime, kStoredPattern).value_or(Time::Now());
}

std::string VantorsDateTime::HourToStringPrefs(DateTime dateTime) { return FormatDateTime(dateTime, "HH"); }

std::string VantorsDateTime::WeekDayToStringPrefs(DateTime dateTime) {
  constexpr std::array kNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // The encoding counts from Sunday as 0, so the order of the names must stay as it is.
  return kNames[chrono::weekday(chrono::floor<chrono::days>(dateTime)).c_encoding()];
}

long long VantorsDateTime::GetDifferenceInSeconds(DateTime endDate, DateTime startDate) {
  // A difference of 1.9 seconds gives 1. An end before the start gives 0.
  return std::max<long long>(chrono::floor<chrono::seconds>(endDate - startDate).count(), 0);
}

double VantorsDateTime::ConvertToUnixTimestamp(DateTime date) {
  // The offset turns local time into UTC: at one hour ahead, 01:00:00 on 1 January 1970 gives 0.
  return chrono::floor<chrono::seconds>(date - Time::UtcOffset()).time_since_epoch().count();
}

int VantorsDateTime::GetFormattedCurrentDate() { return std::stoi(GetFormattedCurrentDateString()); }

std::string VantorsDateTime::GetFormattedCurrentDateString() { return FormatDateTime(Time::Now(), k8DatePattern); }

DateTime VantorsDateTime::Convert8DateStringIntoDateTime(std::string_view dateString) {
  const auto year = NumberIn(dateString, 0, 4);
  // Each part is read only if the one before it succeeded, so a bad text logs one error, not
  // several.
  const auto month = year ? NumberIn(dateString, 4, 2) : std::nullopt;
  const auto day = month ? NumberIn(dateString, 6, 2) : std::nullopt;
  if (!day) return kMinDateTime;
  // The lower bound also rules out year 0, which chrono accepts. "20230229" passes it but fails
  // ok(), as 2023 has no 29 February.
  if (std::min({*year, *month, *day}) >= 1 && (chrono::year{*year} / *month / *day).ok()) {
    return MakeDateTime(*year, *month, *day);
  }
  LogConversionError(dateString, "date");
  return kMinDateTime;
}

int VantorsDateTime::GetYearFrom8StringDate(std::string_view dateString) {
  return NumberIn(dateString, 0, 4).value_or(-1);
}

int VantorsDateTime::GetMonthFrom8StringDate(std::string_view dateString) {
  return NumberIn(dateString, 4, 2).value_or(-1);
}

int VantorsDateTime::GetDayFrom8StringDate(std::string_view dateString) {
  return NumberIn(dateString, 6, 2).value_or(-1);
}

std::optional<std::string> VantorsDateTime::GetMonthDayFrom8StringDate(std::string_view dateString) {
  return ReplaceYear8StringDate(dateString, "");
}

std::optional<std::string> VantorsDateTime::ReplaceYear8StringDate(std::string_view dateString,
                                                                   std::string_view yearReplacement) {
  if (!Has8DateLength(dateString)) return std::nullopt;
  // "20261220" with "2024" gives "20241220", and with an empty replacement "1220". Neither the
  // digits nor the replacement are checked.
  return std::string(yearReplacement).append(dateString.substr(4));
}

}  // namespace tinsel
