/*
 * Converts between a local time and its stored text, by way of UTC ticks with flag bits on top.
 */
#include "startup/packed_time.h"

#include <charconv>
#include <cstdint>

#include "platform/core/clock.h"

namespace tinsel {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::uint64_t kLocalBit = 1ull << 63;
constexpr std::uint64_t kUtcBit = 1ull << 62;

}  // namespace

std::string PackLocalTime(DateTime local, std::chrono::milliseconds utcOffset) {
  const Ticks ticks = local - utcOffset - kMinDateTime;
  // Setting bit 63 makes the signed number negative, so the text starts with a minus sign.
  return std::to_string(static_cast<std::int64_t>(ticks.count() | kLocalBit));
}

std::optional<DateTime> UnpackTime(std::string_view text) {
  std::int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), packed);
  // Trailing characters are refused too, as in "12x".
  if (error != std::errc{} || end != text.end()) return std::nullopt;

  const DateTime time = kMinDateTime + std::chrono::floor<std::chrono::milliseconds>(Ticks(packed & (kUtcBit - 1)));
  // The 62 bits reach past 14,000 years, so this limit is needed.
  if (time >= MakeDateTime(10000, 1, 1)) return std::nullopt;
  // With neither flag set, the ticks are taken as local already.
  return packed & (kLocalBit | kUtcBit) ? Time::LocalOf(time) : time;
}

}  // namespace tinsel
