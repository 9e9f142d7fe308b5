#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "library/catalogue/catalogue.h"

// The order of categories and pages, and which pages are popular. Tiles that exist move along. Scenario numbers are
// remote values, of which the low 32 bits count.

namespace tinsel {

/// Brings the special categories to the front, always in the same order with "Daily" first; "All" goes last. The
/// content categories keep their order between them.
void SortSpecialCategories(Catalogue& catalogue);

/// Orders the content categories by the scenario, if there is one of that number, and then the special ones.
void SortAllCategoriesToSpecifiedSequence(Catalogue& catalogue, std::int64_t sequence);

/// Puts the scenario's pages first in their categories. False when there is no scenario of that number.
bool SortColoringPagesToSpecifiedSequence(Catalogue& catalogue, std::int64_t sequence);

/// Pages of the same moment keep their order.
PageList& SortByStoredTime(PageList& pages, bool ascending);
/// The pages that are named come first, in that order.
PageList& SortByArray(PageList& pages, std::span<const std::string> ids);

std::span<const std::string> GetActivePopularPages();
bool IsColoringPagePopularPage(std::string_view name);
void PopulatePopularColoringPages(Catalogue& catalogue);

}  // namespace tinsel
