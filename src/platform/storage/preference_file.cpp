/*
 * Converts preferences between JSON bytes and a map of typed values. The way a number is spelled
 * decides its type, and one value that doesn't fit refuses the whole document.
 */
#include "platform/storage/preference_file.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace tinsel {
namespace {

template <class T>
bool Fits(const nlohmann::json& number) {
  // A double holds every `int` and `float` exactly, so the limits compare without rounding.
  const double value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

PreferenceValue ValueOf(const std::string& key, const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // 3000000000 is an integer too large for `int`; it isn't tried as a float but falls through to
  // the error.
  if (value.is_number_integer() && Fits<int>(value)) return value.get<int>();
  if (value.is_number_float() && Fits<float>(value)) return value.get<float>();
  if (value.is_null()) return std::nanf("");  // How JSON writes a fraction that is not finite.
  throw FormatError("the preference \"" + key + "\" is neither a number nor a text");
}

}  // namespace

PreferenceValues ParsePreferences(ByteView bytes) {
  // Without exceptions, broken JSON gives a discarded value, which the object test below also
  // turns away.
  const auto document = nlohmann::json::parse(AsText(bytes), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw FormatError("the preferences are not a JSON object");
  PreferenceValues values;
  for (const auto& [key, value] : document.items()) values.emplace(key, ValueOf(key, value));
  return values;
}

Bytes FormatPreferences(const PreferenceValues& values) {
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
  }
  return ToBytes(document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace tinsel
