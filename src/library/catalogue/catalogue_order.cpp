/*
 * Puts categories and pages into the order that numbered scenarios from the settings ask for, and
 * marks popular pages. Named items are pulled forward one at a time while all others keep their
 * relative order. Categories are then ranked by type, so a scenario can rearrange content
 * categories but cannot move a special one out of its fixed place. The lists are changed in place.
 */
#include "library/catalogue/catalogue_order.h"

#include <algorithm>
#include <array>

#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using enum ColoringPageCategoryType;

constexpr int kDefaultPopularScenario = 1;

/// The order of the special categories, however often they are sorted.
constexpr std::array kSpecialOrder{Daily, New, Popular, OwnDesign, Saved, EmptyPage, SingleList};

/// The special categories come first, then the content categories, and "All" last.
std::size_t RankOf(const std::shared_ptr<CategoryModel>& category) {
  // The special types rank 0 to 6 and All ranks 8, which leaves 7 for the rest.
  if (category->IndexCatType == All) return kSpecialOrder.size() + 1;
  // A type that is not in the list yields the end position, 7, so all content categories tie and
  // the stable sort keeps their order.
  return std::ranges::find(kSpecialOrder, category->IndexCatType) - kSpecialOrder.begin();
}

template <class T>
const T* Scenario(const SettingsTheme::ByScenario<T>& table, std::int64_t number) {
  const auto found = table.find(static_cast<std::int32_t>(number));
  return found == table.end() ? nullptr : &found->second;
}

/// Moves the item with that name to `place`, unless it stands before it already. Answers the next place.
auto BringTo(auto place, auto end, std::string_view name) {
  // The search starts at `place`, so items already brought forward are not moved again. With A, B,
  // C, D, `place` at B and the name D, the result is A, D, B, C, and B's position is the next
  // place. A missing name leaves the list and the place as they were.
  const auto found = std::find_if(place, end, [&](const auto& item) { return item->Name == name; });
  return found == end ? place : std::rotate(place, found, found + 1);
}

void SetColoringPageToTopOfIndex(Catalogue& catalogue, const ColoringPagePtr& page) {
  if (!page) return;
  // Stable, so the other pages keep their order behind this one.
  std::ranges::stable_partition(catalogue.ColoringPagesIndex, [&](const auto& other) { return other == page; });
  page->MoveToTopOfPage();
}

}  // namespace

void SortSpecialCategories(Catalogue& catalogue) {
  auto& categories = catalogue.CategoriesIndex;
  std::ranges::stable_sort(categories, std::less{}, RankOf);
  for (const auto& category : categories) {
    // Moving each thumb to the end in turn leaves the thumbs in the same order as the list. A
    // category without a thumb is skipped.
    if (category->CategoryThumbObject) category->CategoryThumbObject->GetTransform().SetAsLastSibling();
  }
}

void SortAllCategoriesToSpecifiedSequence(Catalogue& catalogue, std::int64_t sequence) {
  if (const auto* names = Scenario(SettingsTheme::CategorySequenceScenarios(), sequence)) {
    auto place = catalogue.CategoriesIndex.begin();
    for (const std::string& name : *names) {
      // A missing name is only logged; BringTo then leaves the place free for the next name.
      if (!catalogue.GetCategoryByName(name)) Log::Warning("CATEGORY SORTING NAME NOT FOUND BY NAME: -{}- ", name);
      place = BringTo(place, catalogue.CategoriesIndex.end(), name);
    }
  }
  // Has to come after the names, which may have pulled a content category ahead of a special one.
  // It also runs when the scenario is unknown, so the fixed ranks hold in either case.
  SortSpecialCategories(catalogue);
}

bool SortColoringPagesToSpecifiedSequence(Catalogue& catalogue, std::int64_t sequence) {
  const auto* leaders = Scenario(SettingsTheme::ColoringPageSequenceScenarios(), sequence);
  if (!leaders) return false;
  // Each page goes to the very front, so the list is walked backwards: for leaders A and B, B
  // moves first and A then lands before it.
  for (auto leader = leaders->rbegin(); leader != leaders->rend(); ++leader) {
    const CategoryModel* category = catalogue.GetCategoryByName(leader->category);
    // A leader whose category or page is not found gives null and is passed over. The answer is
    // still true, as it only tells that the scenario exists.
    SetColoringPageToTopOfIndex(catalogue, catalogue.GetColoringPageByName(leader->id, category));
  }
  return true;
}

PageList& SortByStoredTime(PageList& pages, bool ascending) {
  const auto isBefore = [ascending](DateTime a, DateTime b) { return ascending ? a < b : a > b; };
  // Pages with equal times keep their former order.
  std::ranges::stable_sort(pages, isBefore, &ColoringPageModel::ReleaseTime);
  return pages;
}

PageList& SortByArray(PageList& pages, std::span<const std::string> ids) {
  auto place = pages.begin();
  // Pages whose names are not among the ids end up behind the named ones, in their former order.
  for (const std::string& id : ids) place = BringTo(place, pages.end(), id);
  return pages;
}

std::span<const std::string> GetActivePopularPages() {
  const auto& table = SettingsTheme::PopularColoringPages();
  const auto* fallback = Scenario(table, kDefaultPopularScenario);
  // Scenario 1 must be in the table: without it no page is popular, even if the remote setting
  // names a scenario that exists.
  if (!fallback) return {};
  const auto* chosen = Scenario(table, RemoteSettings::Settings().popularCategory_scenario);
  // The span refers to the settings table and copies nothing, so it must not outlive that table.
  return chosen ? *chosen : *fallback;
}

bool IsColoringPagePopularPage(std::string_view name) { return std::ranges::count(GetActivePopularPages(), name) > 0; }

void PopulatePopularColoringPages(Catalogue& catalogue) {
  for (const ColoringPagePtr& page : catalogue.ColoringPagesIndex) {
    // Assigns false as well as true, so a page that has dropped out of the active scenario loses
    // its mark.
    page->PopularPage = IsColoringPagePopularPage(page->Name);
  }
}

}  // namespace tinsel
