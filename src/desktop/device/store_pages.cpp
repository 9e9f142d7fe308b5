/*
 * Rewrites links to the store's details page for a browser, preferring this app's own page where
 * there is one.
 */
#include "desktop/device/store_pages.h"

#include "foundation/text_tools.h"
#include "platform/text/unicode.h"

namespace tinsel {
namespace {

constexpr std::string_view kStoreDetails = "market://details?";

}  // namespace

std::string BrowsableLink(std::string_view link, const StorePages& pages) {
  if (pages.storePage.empty() || !ToLower(link).starts_with(kStoreDetails)) return std::string(link);
  const std::string_view parameters = link.substr(kStoreDetails.size());
  // Compares whole parameters, so a longer id that merely begins with this app's does not match.
  const bool isThisApp = std::ranges::count(Split(parameters, '&'), "id=" + pages.packageName) > 0;
  if (isThisApp && !pages.ownPage.empty()) return pages.ownPage;
  // A store page that already has a query, such as "app?hl=en", is continued with "&".
  const char separator = Contains(pages.storePage, "?") ? '&' : '?';
  return pages.storePage + separator + std::string(parameters);
}

}  // namespace tinsel
