#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/coloring_page_types.h"
#include "library/fwd.h"

namespace tinsel {

using PageList = std::vector<ColoringPagePtr>;

/// Every page and category of the library, in order, with the lookups. One that finds nothing answers null.
struct Catalogue {
  /// Its order is that of the pages within each category.
  PageList ColoringPagesIndex;
  /// In the order of the overview.
  std::vector<std::shared_ptr<CategoryModel>> CategoriesIndex;

  /// `categoryName` only counts for `NormalContent`. The category is made if need be.
  ColoringPagePtr AddColoringPageToIndex(std::string fileName, ColoringPageCategoryType categoryType,
                                         std::string_view categoryName, ColoringPageTypes pageType, bool insertAtTop);
  /// Null when the name is taken.
  CategoryModel* CreateCategoryIfNotExists(std::string_view categoryName, ColoringPageCategoryType type);
  /// The one category of that type, new or not.
  CategoryModel* CreateSpecialCategory(ColoringPageCategoryType type);
  /// Destroys its tiles too.
  void RemoveColoringPage(ColoringPagePtr page);
  void RemoveColoringPagesOfCategoryFromIndex(const CategoryModel* category);

  CategoryModel* GetCategoryByType(ColoringPageCategoryType type) const;
  CategoryModel* GetCategoryByName(std::string_view name) const;
  ColoringPagePtr GetColoringPageByName(std::string_view fileName) const;
  ColoringPagePtr GetColoringPageByName(std::string_view fileName, const CategoryModel* category) const;

  /// Daily pages, saved work and created mandalas come newest first, all others in the order of the index.
  PageList GetSortedColoringPagesOfCategory(ColoringPageCategoryType type) const;
  PageList GetColoringPagesOfCategory(const CategoryModel* category, bool onlyVisibleColoringPages) const;
  ColoringPagePtr FirstVisiblePageOf(const CategoryModel* category) const;
};

/// By the flag that each page has stored.
PageList ExcludeVisiblePages(PageList pages);
PageList ExcludeInVisiblePages(PageList pages);

}  // namespace tinsel
