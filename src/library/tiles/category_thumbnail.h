#pragma once

#include "library/tiles/tile.h"
#include "platform/core/event.h"

namespace tinsel {

class Label;

/// The tile of a category in the overview.
class CategoryThumbnail : public Tile {
 public:
  Ref<Label> textField;

  void Initialize(CategoryModel& newCategory);
  void OpenCategory();
  void ShowWait(bool wait);

 private:
  void Refresh() override;

  CategoryModel* category = nullptr;
};

}  // namespace tinsel
