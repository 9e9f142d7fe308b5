#pragma once

#include <string>
#include <string_view>

namespace tinsel {

/// The link to an app's store page that names `source`, such as "MoreAppsPopup", and this app as its referrer.
/// Whatever `packageName` holds, it cannot add to the link's parameters.
std::string StoreLink(std::string_view packageName, std::string_view source);

}  // namespace tinsel
