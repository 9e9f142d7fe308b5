/*
 * Builds the store link, encoding the referrer as a whole so that its own "=" stays inside that
 * one value.
 */
#include "screens/store_link.h"

#include <fmt/core.h>

#include "foundation/percent_encoding.h"
#include "startup/settings_theme.h"

namespace tinsel {

std::string StoreLink(std::string_view packageName, std::string_view source) {
  const std::string referrer = fmt::format("utm_source={}_{}", source, SettingsTheme::PackageName());
  return fmt::format("market://details?id={}&referrer={}", PercentEncoded(packageName), PercentEncoded(referrer));
}

}  // namespace tinsel
