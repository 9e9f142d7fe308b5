#pragma once

#include "foundation/singleton.h"
#include "library/fwd.h"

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

 private:
  bool isCategoryOpen = false;
};

}  // namespace tinsel
