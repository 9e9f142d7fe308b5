#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/storage/bytes.h"

namespace tinsel {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Reads a preferences file: one JSON object of whole numbers, fractions and texts. Raises `FormatError`.
PreferenceValues ParsePreferences(ByteView bytes);
Bytes FormatPreferences(const PreferenceValues& values);

}  // namespace tinsel
