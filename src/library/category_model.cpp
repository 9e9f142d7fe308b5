/*
 * Decides whether a category shows and which picture stands for it. Visibility combines the
 * caller's wish, the remote switches and the number of visible pages in the index. The picture
 * comes from a page through the loader and may change to saved work once the index reports the
 * category as finished. Each change of picture passes through `SetThumbnail`, which tells the
 * listeners.
 */
#include "library/category_model.h"

#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/text/localization.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

// Just below 100 to allow for rounding in the float percentage. One page missing out of 200 gives
// 99.5, which is still unfinished.
constexpr float kFinishedAbovePercent = 99.8f;

// `All` is not covered here; its remote switch has to come in through the argument of
// `SetPreferredVisibility`.
bool IsSwitchedOff(ColoringPageCategoryType type) {
  const auto& settings = RemoteSettings::Settings();
  return (type == ColoringPageCategoryType::Daily && settings.disable_DailyPagesCategory) ||
         (type == ColoringPageCategoryType::New && settings.disable_NewCategory) ||
         (type == ColoringPageCategoryType::Popular && settings.disable_PopularCategory);
}

}  // namespace

CategoryModel::CategoryModel(std::string name, ColoringPageCategoryType type, SpritePtr thumbnail)
    : Name(std::move(name)), IndexCatType(type), thumbnail(std::move(thumbnail)) {}

bool CategoryModel::AutoVisiblityStatus() const {
  return !IsSwitchedOff(IndexCatType) &&
         InitColoringpageIndex::instance()->CountColoringPagesInCategory(this, true) > 0;
}

// The answer is worked out at the time of the call and then kept, so call this again after pages
// were released or the remote settings changed.
void CategoryModel::SetPreferredVisibility(bool enabled) {
  isVisible = enabled && AutoVisiblityStatus();
  if (CategoryThumbObject) CategoryThumbObject->SetActive(isVisible);
}

// Tries the plain name as a key, then the same name under "SpecialCategory.", and falls back to
// the untranslated name.
std::string CategoryModel::GetTranslatedCategoryName() const {
  if (const auto own = Localization::Translation(Name)) return *own;
  return Localization::Translation("SpecialCategory." + Name).value_or(Name);
}

void CategoryModel::SetThumbnail(SpritePtr sprite) {
  thumbnail = std::move(sprite);
  // Raised after the sprite is stored, so listeners read the new one.
  OnColoringPageCategoryChanged();
}

bool CategoryModel::TestFinished() {
  IsCategoryFinished =
      InitColoringpageIndex::instance()->GetPercentageUserFinishedCategory(this) > kFinishedAbovePercent;
  return IsCategoryFinished;
}

void CategoryModel::SetColoringPageAsThumbnail(ColoringPagePtr page) {
  if (!page) return;
  const bool showsSavedWork = RemoteSettings::Settings().showSavedThumbsInCategories;
  if (showsSavedWork) ThumbColoringPage = page;
  // `TestFinished` is not run while saved work is switched off, so `IsCategoryFinished` then keeps
  // its last value.
  SetThumbnail(SaveLoad::Instance()->LoadThumbnailCategory(page, InitColoringpageIndex::ThumbnailSize(),
                                                           showsSavedWork && TestFinished()));
}

void CategoryModel::UpdateOriginalCategoryThumbIfCategoryFinished(TexturePtr newThumb,
                                                                  ColoringPagePtr savedColoringpageModel) {
  // Finished is tested afresh here, because a work saved a moment ago may have completed the
  // category.
  if (!ThumbColoringPage || !TestFinished()) return;
  if (newThumb) ThumbColoringPage->SavedColoringPageThumbnail = std::move(savedColoringpageModel);
  // Without a new picture, the page's held thumbnail is used if there is one and loaded otherwise.
  SetThumbnail(newThumb ? Sprite::Create(std::move(newThumb)) : ThumbColoringPage->GetThumbnailImmediately(false));
}

}  // namespace tinsel
