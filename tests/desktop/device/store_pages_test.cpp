/*
 * Checks how a market link turns into a web address, using the app's own page for its own id and
 * the general store page for others.
 */
#include "desktop/device/store_pages.h"

#include <gtest/gtest.h>

namespace tinsel {
namespace {

TEST(StorePagesTest, AStoreLinkBecomesAPageThatABrowserOpens) {
  const StorePages pages{"a.b", "https://a.org/b", "https://store.org/details"};
  // The id must match whole: a.bc is not a.b. A store page that already has a query gets &id=
  // instead of ?id=, and without a store page the link stays as it was.
  const struct {
    const char* link;
    StorePages pages;
    const char* opened;
  } cases[] = {
      {"market://details?id=a.b", pages, "https://a.org/b"},
      {"MARKET://details?id=c&referrer=utm_source%3DX_a.b", pages,
       "https://store.org/details?id=c&referrer=utm_source%3DX_a.b"},
      {"market://details?id=a.b&referrer=x", pages, "https://a.org/b"},
      {"market://details?id=a.bc", pages, "https://store.org/details?id=a.bc"},
      {"market://details?id=a.b", {"a.b", "", "https://store.org/?lang=en"}, "https://store.org/?lang=en&id=a.b"},
      {"market://details?id=c", {"a.b", "https://a.org/b", ""}, "market://details?id=c"},
      {"market://search?q=a.b", pages, "market://search?q=a.b"},
      {"https://a.org/x?id=a.b", pages, "https://a.org/x?id=a.b"},
  };
  for (const auto& c : cases) EXPECT_EQ(BrowsableLink(c.link, c.pages), c.opened) << c.link;
}

}  // namespace
}  // namespace tinsel
