/*
 * Turns JSON bytes into typed values, one member at a time: ValueOf gives either a value or the
 * reason why there is none, and ParseRemoteConfig sorts the two into the result and the caller's
 * list.
 */
#include "desktop/engagement/remote_config_file.h"

#include <cmath>
#include <limits>
#include <variant>

#include <nlohmann/json.hpp>

namespace tinsel {
namespace {

using Json = nlohmann::json;

/// What a member holds that is no value, for the log.
struct LeftOut {
  std::string_view what;
};

std::variant<RemoteValue, LeftOut> ValueOf(const Json& json) {
  constexpr auto kLargestInteger = std::numeric_limits<std::int64_t>::max();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return LeftOut{"null"};
  if (json.is_array()) return LeftOut{"a list"};
  if (!json.is_number()) return LeftOut{"an object"};
  // Checked before the signed conversion at the end, which would turn 9223372036854775808 into a
  // negative number.
  if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(kLargestInteger)) {
    return LeftOut{"a whole number too large to hold"};
  }
  if (json.is_number_float()) {
    // The parser makes a number of more digits than 64 bits hold into one with a fraction.
    const double number = json.get<double>();
    const bool isWhole = std::isfinite(number) && std::trunc(number) == number;
    // 1e3 is taken as 1000.0 and 2.5 as it is, but 1e19 is left out, and so is
    // -9223372036854775809, which the parser has rounded to minus 2 to the 63rd.
    if (isWhole && std::abs(number) >= 0x1p63) return LeftOut{"a whole number too large to hold"};
    return number;
  }
  return json.get<std::int64_t>();
}

}  // namespace

std::optional<RemoteValues> ParseRemoteConfig(ByteView file,
                                              std::vector<std::pair<std::string, std::string>>* leftOut) {
  // With exceptions off, a syntax error gives a discarded value, which is no object, so the next
  // check catches it too.
  const Json json = Json::parse(file.begin(), file.end(), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, member] : json.items()) {
    auto value = ValueOf(member);
    if (auto* taken = std::get_if<RemoteValue>(&value)) {
      values.emplace(key, std::move(*taken));
    } else if (leftOut) {
      leftOut->emplace_back(key, std::get<LeftOut>(value).what);
    }
  }
  return values;
}

}  // namespace tinsel
