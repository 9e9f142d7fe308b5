/*
 * Finds the keys that a list of known names lacks, by an exact search of that list for each; the
 * JSON form copies an object's top-level keys, not nested ones, into the same search.
 */
#include "platform/storage/known_keys.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tinsel {

std::vector<std::string> UnknownKeys(std::span<const std::string> keys, std::span<const std::string_view> known) {
  std::vector<std::string> unknown;
  for (const std::string& key : keys) {
    if (std::ranges::find(known, key) == known.end()) unknown.push_back(key);
  }
  return unknown;
}

std::vector<std::string> UnknownKeysOf(const nlohmann::json& object, std::span<const std::string_view> known) {
  std::vector<std::string> keys;
  if (object.is_object()) {
    for (const auto& [key, value] : object.items()) keys.push_back(key);
  }
  return UnknownKeys(keys, known);
}

}  // namespace tinsel
