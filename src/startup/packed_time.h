#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"

// A moment as the decimal text of one signed 64-bit number. Bits 0 to 61 count ticks of 100 ns since the year 1.
// Bit 63 marks a local time, whose ticks are those of UTC; bit 62 alone marks a UTC time.

namespace tinsel {

std::string PackLocalTime(DateTime local, std::chrono::milliseconds utcOffset);

/// The local time of this run's clock, with the offset from UTC that held at that moment; nothing unless the text is
/// such a number and names a moment before the year 10000.
std::optional<DateTime> UnpackTime(std::string_view text);

}  // namespace tinsel
