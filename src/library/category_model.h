#pragma once

#include <string>

#include "library/coloring_page_types.h"
#include "library/fwd.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class SceneObject;

/// One category of the library.
class CategoryModel {
 public:
  CategoryModel(std::string name, ColoringPageCategoryType type, SpritePtr thumbnail = nullptr);

  /// Its thumbnail was set.
  Event<> OnColoringPageCategoryChanged;

  std::string Name;
  ColoringPageCategoryType IndexCatType;
  /// Its tile in the overview and its grid of pages, while they exist.
  Ref<SceneObject> CategoryThumbObject, CategoryContainer;
  /// The buttons on its tiles: those of saved work, and that of a created mandala.
  bool EnableDeleteShareButton = false;
  bool EnableDeleteButton = false;
  /// Whether every visible page had a saved version when that was last tested.
  bool IsCategoryFinished = false;
  /// The page whose picture it shows; kept only while categories show saved work.
  ColoringPagePtr ThumbColoringPage;

  bool IsVisible() const { return isVisible; }
  /// Whether it has a visible page and is not switched off remotely.
  bool AutoVisiblityStatus() const;
  /// It shows when it is wanted and `AutoVisiblityStatus` allows it.
  void SetPreferredVisibility(bool enabled);

  std::string GetTranslatedCategoryName() const;

  const SpritePtr& Thumbnail() const { return thumbnail; }
  void SetThumbnail(SpritePtr sprite);
  /// Shows the page's picture, or that of its saved version once the category is finished. Nothing for no page.
  void SetColoringPageAsThumbnail(ColoringPagePtr page);
  /// A finished category shows `newThumb`, the picture of that saved work, or without one what its page shows.
  void UpdateOriginalCategoryThumbIfCategoryFinished(TexturePtr newThumb, ColoringPagePtr savedColoringpageModel);

 private:
  bool TestFinished();

  SpritePtr thumbnail;
  bool isVisible = true;
};

}  // namespace tinsel
