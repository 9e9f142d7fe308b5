#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tinsel {

/// Those of `keys` that are none of `known`, in their order. A key that is misspelt would otherwise be passed over
/// without a word, and what it meant to set would keep its default.
std::vector<std::string> UnknownKeys(std::span<const std::string> keys, std::span<const std::string_view> known);
/// The same of the keys of a JSON object; none of anything else.
std::vector<std::string> UnknownKeysOf(const nlohmann::json& object, std::span<const std::string_view> known);

}  // namespace tinsel
