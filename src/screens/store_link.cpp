#include "screens/store_link.h"

#include <fmt/core.h>

#include "startup/settings_theme.h"

namespace tinsel {
namespace {

bool IsUnreserved(char c) {
  const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return alphanumeric || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (char c : text)
    encoded += IsUnreserved(c) ? std::string{c} : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  return encoded;
}

}  // namespace

std::string StoreLink(std::string_view packageName, std::string_view source) {
  const std::string referrer = fmt::format("utm_source={}_{}", source, SettingsTheme::PackageName());
  return fmt::format("market://details?id={}&referrer={}", PercentEncoded(packageName), PercentEncoded(referrer));
}

}  // namespace tinsel
