#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tinsel {

/// A moment as a wall clock shows it. Add and subtract std::chrono durations.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

constexpr DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  return local_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second};
}

/// Stands for "not set".
inline constexpr DateTime kMinDateTime = MakeDateTime(1, 1, 1);

struct DateFields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

DateFields FieldsOf(DateTime time);

/// Midnight at the start of the day.
inline DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

inline double TotalSeconds(std::chrono::milliseconds span) { return span.count() / 1000.0; }
inline double TotalDays(std::chrono::milliseconds span) { return TotalSeconds(span) / 86400; }

/// Writes `time` by a pattern of yyyy, yy, MM, dd, HH, mm and ss; other characters stand for themselves.
std::string FormatDateTime(DateTime time, std::string_view pattern);

/// The reverse of `FormatDateTime`; nothing unless the whole text fits and names a real moment. yy is 2000 to 2099.
std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern);

}  // namespace tinsel
