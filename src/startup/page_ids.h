#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ids of the built-in pages. The artwork tool draws a picture for each and the library lists them, so this depends
// on nothing but the standard library. Saved work refers to pages by id: never rename one.

namespace tinsel {

struct LibraryPageId {
  std::string id;
  std::string category;
};

/// Every library page once, in the order of the library.
const std::vector<LibraryPageId>& LibraryPageIds();

/// The ids of one category, in library order.
std::vector<std::string> PageIdsOfCategory(std::string_view category);

/// The sequence of daily pages; none of them is in the library.
const std::vector<std::string>& DailyPageIds();

/// The pages of the "popular" category, in order.
const std::vector<std::string>& PopularPageIds();

/// The pages that a page-sequence scenario puts first in their categories; none unless the scenario is 2 or 3.
std::vector<LibraryPageId> LeadingPageIds(int scenario);

}  // namespace tinsel
