#pragma once

#include "foundation/singleton.h"
#include "library/coloring_page_model.h"

namespace tinsel {

/// The catalogue of pages and categories, and the way through them.
class InitColoringpageIndex : public Singleton<InitColoringpageIndex> {
 public:
  static Ref<InitColoringpageIndex> instance() { return Instance(); }

  static constexpr int DAILY_PAGES_NEW_FOR_X_DAYS = 1;
  static constexpr int PAGES_NEW_FOR_X_DAYS = 5;
  static int ThumbnailSize() { return 300; }

  int CountColoringPagesInCategory(const CategoryModel*, bool /*onlyVisibleColoringPages*/) const { return 0; }
  float GetPercentageUserFinishedCategory(const CategoryModel*) const { return 0; }
  ColoringPagePtr GetColoringPageByName(std::string_view) const { return nullptr; }
  ColoringPagePtr AddSavedColoringPageToIndex(std::string_view /*fullPath*/) { return nullptr; }
  ColoringPagePtr AddCreatedMandalaToIndex(std::string_view /*fullPath*/) { return nullptr; }
  void SetSavedColoringPageAsThumbnail(const ColoringPagePtr&, const TexturePtr&) {}
  CategoryModel* GetCategoryByType(ColoringPageCategoryType) const { return nullptr; }
  bool IsCategoryOpen() const { return isCategoryOpen; }
  void OpenCategory(CategoryModel*) { isCategoryOpen = true; }
  void GoToCategoryOverview() { isCategoryOpen = false; }
  ColoringPagePtr CopyCleanColoringPageForSaving(const ColoringPageModel& page) const {
    return std::make_shared<ColoringPageModel>(page.Name, page.Category, page.ColoringPageType);
  }
  ColoringPagePtr CreateNewClearEmptyColoringSheet() const {
    return std::make_shared<ColoringPageModel>("ClearColoring", nullptr, ColoringPageTypes::CleanClearPage);
  }
  ColoringPagePtr GetRandomCleanColoringPage(ColoringPageCategoryType) const { return nullptr; }

 private:
  bool isCategoryOpen = false;
};

}  // namespace tinsel
