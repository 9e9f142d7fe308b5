#include "desktop/engagement/remote_config_file.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace tinsel {
namespace {

using Json = nlohmann::json;

std::optional<RemoteValue> ValueOf(const Json& json) {
  constexpr std::uint64_t kLargestInteger = std::numeric_limits<std::int64_t>::max();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_number()) return std::nullopt;
  if (json.is_number_float() || (json.is_number_unsigned() && json.get<std::uint64_t>() > kLargestInteger)) {
    return json.get<double>();
  }
  return json.get<std::int64_t>();
}

}  // namespace

std::optional<RemoteValues> ParseRemoteConfig(ByteView file,
                                              std::vector<std::pair<std::string, std::string>>* leftOut) {
  const Json json = Json::parse(file.begin(), file.end(), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, member] : json.items()) {
    if (auto value = ValueOf(member)) {
      values.emplace(key, std::move(*value));
    } else if (leftOut) {
      leftOut->emplace_back(key, member.is_null() ? "null" : member.is_array() ? "a list" : "an object");
    }
  }
  return values;
}

}  // namespace tinsel
