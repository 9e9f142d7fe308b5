#pragma once

#include <string>
#include <string_view>

namespace tinsel {

/// The pages of the app store that a browser can open.
struct StorePages {
  std::string packageName;  ///< This app's id.
  std::string ownPage;      ///< This app's page; without one, the store's page of it.
  std::string storePage;    ///< The store's page that shows the app named by its "id" parameter.
};

/// A phone opens "market://details?..." links in its store, a desktop cannot: such a link becomes this app's own page
/// when its id is this app's, and otherwise the store's page with the same parameters, the referrer among them. Any
/// other link, and every link when there is no store page, stays as it is.
std::string BrowsableLink(std::string_view link, const StorePages& pages);

}  // namespace tinsel
