#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

/// The pieces between the separators, untrimmed and empty ones included: always one more than there are separators.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// A flag as the log and the analytics events write it.
inline const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace tinsel
