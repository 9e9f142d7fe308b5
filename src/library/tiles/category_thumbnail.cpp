/*
 * Shows a category as a tile with its name, picture and badge. `Initialize` ties the tile to a
 * category, whose change event then runs `Refresh`, so it has to be called before the tile is
 * refreshed or opened.
 */
#include "library/tiles/category_thumbnail.h"

#include <algorithm>

#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tinsel {

void CategoryThumbnail::Initialize(CategoryModel& newCategory) {
  // Without this, a tile that is given another category would still be refreshed by the old one.
  if (category) category->OnColoringPageCategoryChanged.RemoveAll(this);
  category = &newCategory;
  category->OnColoringPageCategoryChanged.Add(this, &CategoryThumbnail::Refresh);
  Refresh();
}

void CategoryThumbnail::OpenCategory() { InitColoringpageIndex::instance()->OpenCategory(category); }

void CategoryThumbnail::ShowWait(bool wait) {
  thumbnail->Object().SetActive(!wait);
  Show(waitImage, wait);
}

void CategoryThumbnail::Refresh() {
  textField->SetText(category->GetTranslatedCategoryName());
  const ColoringPagePtr& page = category->ThumbColoringPage;
  ShowPicture(category->Thumbnail(), category->IsCategoryFinished && page && page->SavedColoringPageThumbnail);
  const PageList pages = InitColoringpageIndex::instance()->GetColoringPagesOfCategory(category, true);
  Show(newBadge, std::ranges::any_of(pages, &ColoringPageModel::IsNew));
}

}  // namespace tinsel
