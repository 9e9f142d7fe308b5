#include "foundation/percent_encoding.h"

#include <fmt/core.h>

namespace tinsel {
namespace {

bool IsUnreserved(char c) {
  const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return alphanumeric || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncoded(std::string_view text, std::string_view alsoKept) {
  std::string encoded;
  for (const char c : text) {
    const bool isKept = IsUnreserved(c) || alsoKept.find(c) != alsoKept.npos;
    encoded += isKept ? std::string{c} : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace tinsel
