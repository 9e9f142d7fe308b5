/*
 * Keeps the pages and categories of the library in two ordered lists and answers lookups by
 * filtering them. Adding a page first makes sure that its category exists, and a new special
 * category triggers a sort of the categories. Content categories are told apart by name, special
 * ones by type. Listings are fresh vectors that share the page objects, so sorting or trimming one
 * leaves the index as it was.
 */
#include "library/catalogue/catalogue.h"

#include <algorithm>

#include "library/catalogue/catalogue_order.h"
#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

using enum ColoringPageCategoryType;

// Copies matches in their existing order, on which the order of pages within a category depends.
PageList Where(const PageList& pages, auto test) {
  PageList found;
  std::ranges::copy_if(pages, std::back_inserter(found), [&](const ColoringPagePtr& page) { return test(*page); });
  return found;
}

ColoringPagePtr Named(const PageList& pages, std::string_view name) {
  const auto found = std::ranges::find(pages, name, &ColoringPageModel::Name);
  // An empty name finds nothing, even if a page has one. Among pages of the same name, the first
  // in the list wins.
  return name.empty() || found == pages.end() ? nullptr : *found;
}

// Popular and New cut across categories: a page can be listed there as well as under its own. All
// takes in only pages from content categories, and New leaves daily pages out. The page must have
// a category, since its type is read first.
bool IsListedUnder(ColoringPageCategoryType type, const ColoringPageModel& page) {
  const ColoringPageCategoryType own = page.Category->IndexCatType;
  switch (type) {
    case All:
      return own == NormalContent;
    case Popular:
      return page.PopularPage;
    case New:
      return page.IsNew() && own != Daily;
    default:
      return own == type;
  }
}

}  // namespace

ColoringPagePtr Catalogue::AddColoringPageToIndex(std::string fileName, ColoringPageCategoryType categoryType,
                                                  std::string_view categoryName, ColoringPageTypes pageType,
                                                  bool insertAtTop) {
  // The result is ignored because it is null when the category already exists; the lookup by name
  // that follows covers both cases.
  if (categoryType == NormalContent) CreateCategoryIfNotExists(categoryName, NormalContent);
  CategoryModel* category =
      categoryType == NormalContent ? GetCategoryByName(categoryName) : CreateSpecialCategory(categoryType);
  if (pageType == ColoringPageTypes::None) pageType = ColoringPageTypes::CleanColoringPage;
  // insert answers the position of the new element, so the page just made is returned wherever it
  // went. Names are not checked for duplicates here.
  return *ColoringPagesIndex.insert(insertAtTop ? ColoringPagesIndex.begin() : ColoringPagesIndex.end(),
                                    std::make_shared<ColoringPageModel>(std::move(fileName), category, pageType));
}

CategoryModel* Catalogue::CreateCategoryIfNotExists(std::string_view categoryName, ColoringPageCategoryType type) {
  if (GetCategoryByName(categoryName)) return nullptr;
  return CategoriesIndex.emplace_back(std::make_shared<CategoryModel>(std::string(categoryName), type)).get();
}

CategoryModel* Catalogue::CreateSpecialCategory(ColoringPageCategoryType type) {
  if (CategoryModel* existing = GetCategoryByType(type)) return existing;
  // This is also the name under which GetCategoryByName finds the category later.
  const std::string_view name = type == EmptyPage ? "Empty" : type == SingleList ? "" : NameOf(type);
  CategoryModel* category = CreateCategoryIfNotExists(name, type);
  if (type == EmptyPage || type == SingleList) category->SetPreferredVisibility(false);
  // The new category was appended at the end and has to move to its rank. The sort moves the
  // shared pointers, not the models, so `category` stays valid.
  SortSpecialCategories(*this);
  return category;
}

// The pointer is taken by value: a reference into the index would change its target while elements
// are being erased.
void Catalogue::RemoveColoringPage(ColoringPagePtr page) {
  if (!page) return;
  for (const Ref<SceneObject>& tile : page->UIInstances) {
    // A tile may have been destroyed elsewhere in the meantime, which leaves an empty reference in
    // the list.
    if (tile) Destroy(*tile);
  }
  std::erase(ColoringPagesIndex, page);
}

void Catalogue::RemoveColoringPagesOfCategoryFromIndex(const CategoryModel* category) {
  // Unlike RemoveColoringPage, this leaves the tiles alone. The category itself stays in
  // CategoriesIndex.
  std::erase_if(ColoringPagesIndex, [&](const ColoringPagePtr& page) { return page->Category == category; });
}

CategoryModel* Catalogue::GetCategoryByType(ColoringPageCategoryType type) const {
  const auto found = std::ranges::find(CategoriesIndex, type, &CategoryModel::IndexCatType);
  return found == CategoriesIndex.end() ? nullptr : found->get();
}

CategoryModel* Catalogue::GetCategoryByName(std::string_view name) const {
  const auto found = std::ranges::find(CategoriesIndex, name, &CategoryModel::Name);
  return found == CategoriesIndex.end() ? nullptr : found->get();
}

ColoringPagePtr Catalogue::GetColoringPageByName(std::string_view fileName) const {
  return Named(ColoringPagesIndex, fileName);
}

ColoringPagePtr Catalogue::GetColoringPageByName(std::string_view fileName, const CategoryModel* category) const {
  // The search covers what the category lists, not just what it owns: under Popular it finds a
  // page that belongs to a content category. A null category finds nothing.
  return Named(GetColoringPagesOfCategory(category, false), fileName);
}

PageList Catalogue::GetSortedColoringPagesOfCategory(ColoringPageCategoryType type) const {
  PageList pages = Where(ColoringPagesIndex, [&](const auto& page) { return IsListedUnder(type, page); });
  if (type == OwnDesign || type == Daily || type == Saved) SortByStoredTime(pages, false);
  return pages;
}

PageList Catalogue::GetColoringPagesOfCategory(const CategoryModel* category, bool onlyVisibleColoringPages) const {
  if (!category) return {};
  // Many categories share the type NormalContent, so only the pointer tells them apart. For the
  // other types the listing rules decide.
  PageList pages = category->IndexCatType == NormalContent
                       ? Where(ColoringPagesIndex, [&](const auto& page) { return page.Category == category; })
                       : GetSortedColoringPagesOfCategory(category->IndexCatType);
  if (onlyVisibleColoringPages) std::erase_if(pages, [](const auto& page) { return !page->GetAutoVisiblityStatus(); });
  return pages;
}

ColoringPagePtr Catalogue::FirstVisiblePageOf(const CategoryModel* category) const {
  // First means first in the listing, so for daily pages, saved work and own designs this is the
  // newest visible one.
  const PageList pages = GetColoringPagesOfCategory(category, true);
  return pages.empty() ? nullptr : pages.front();
}

// The list comes in by value, so a caller's own list keeps its pages unless it was moved in.
PageList ExcludeVisiblePages(PageList pages) {
  std::erase_if(pages, [](const auto& page) { return page->IsVisible(); });
  return pages;
}

PageList ExcludeInVisiblePages(PageList pages) {
  std::erase_if(pages, [](const auto& page) { return !page->IsVisible(); });
  return pages;
}

}  // namespace tinsel
