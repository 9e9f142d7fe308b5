#pragma once

#include "foundation/singleton.h"
#include "library/coloring_page_model.h"

namespace tinsel {

enum class ColoringPageCategoryType {
  NormalContent,
  All,
  Popular,
  OwnDesign,
  Daily,
  New,
  Saved,
  EmptyPage,
  SingleList
};

/// The catalogue of pages and categories, and the way through them.
class InitColoringpageIndex : public Singleton<InitColoringpageIndex> {
 public:
  static Ref<InitColoringpageIndex> instance() { return Instance(); }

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
