/*
 * Holds the state of one page and passes changes on to its tiles. The page type and the category
 * decide whether it counts as saved, new or released; the release time feeds the visibility, which
 * is pushed to the linked tiles. Thumbnails come from `SaveLoad`, either queued or at once, and an
 * event tells listeners what to refresh.
 */
#include "library/coloring_page_model.h"

#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "platform/core/clock.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

using enum ColoringPageTypes;

ColoringPageModel::ColoringPageModel(std::string name, CategoryModel* category, ColoringPageTypes type)
    : Name(std::move(name)), Category(category), ColoringPageType(type) {}

bool ColoringPageModel::IsClearColoringPage() const {
  return ColoringPageType == CleanClearPage || ColoringPageType == LoadedClearPage;
}

// `CleanLoadedMandala` is not saved work in spite of its name, while `ColoredLoadedMandala` is
// both saved work and a created mandala.
bool ColoringPageModel::IsSavedDrawing() const {
  return ColoringPageType == LoadedColoringPage || ColoringPageType == LoadedClearPage ||
         ColoringPageType == LoadedMysteryPage || ColoringPageType == ColoredLoadedMandala;
}

bool ColoringPageModel::IsMysteryDrawing() const {
  return ColoringPageType == CleanMysteryPage || ColoringPageType == LoadedMysteryPage;
}

bool ColoringPageModel::IsCreatedMandala() const {
  return ColoringPageType == CleanCreatedMandala || ColoringPageType == CleanLoadedMandala ||
         ColoringPageType == ColoredLoadedMandala;
}

bool ColoringPageModel::IsIn(ColoringPageCategoryType category) const {
  return Category && Category->IndexCatType == category;
}

// Visibility is settled before the event goes out, so listeners find the time and the visibility
// in agreement.
void ColoringPageModel::SetReleaseTime(DateTime time) {
  releaseTime = time;
  SetAutoVisibilityStatus();
  OnColoringPageDataChanged(DataObjectChange::UI);
}

// A page whose time was never set is not new, since `kMinDateTime` lies before any such limit. The
// user's own categories are left out first, because their release times are the times at which
// files were written.
bool ColoringPageModel::IsNew() const {
  if (IsIn(ColoringPageCategoryType::Saved) || IsIn(ColoringPageCategoryType::OwnDesign)) return false;
  const int days = IsIn(ColoringPageCategoryType::Daily) ? InitColoringpageIndex::DAILY_PAGES_NEW_FOR_X_DAYS
                                                         : InitColoringpageIndex::PAGES_NEW_FOR_X_DAYS;
  return releaseTime >= Time::Now() - std::chrono::days{days};
}

bool ColoringPageModel::GetAutoVisiblityStatus() const {
  if (IsSavedDrawing() || IsCreatedMandala()) return true;
  const bool waitsForRelease = IsIn(ColoringPageCategoryType::Daily) || IsIn(ColoringPageCategoryType::New);
  // Without a release time, Daily and New pages stay hidden and others show. With one, a page of
  // any category shows from that moment on.
  return releaseTime == kMinDateTime ? !waitsForRelease : releaseTime <= Time::Now();
}

void ColoringPageModel::SetAutoVisibilityStatus() {
  isVisible = GetAutoVisiblityStatus();
  // Runs over a copy, so the loop stays valid if switching a tile changes `UIInstances`. Tiles
  // that no longer exist are skipped.
  for (const Ref<SceneObject>& tile : std::vector(UIInstances)) {
    if (tile) tile->SetActive(isVisible);
  }
}

void ColoringPageModel::AddLinkedUIInstance(SceneObject& tile) {
  UIInstances.emplace_back(&tile);
  // Gives the new tile the right state at once, and brings the page and its other tiles up to date
  // as well.
  SetAutoVisibilityStatus();
}

void ColoringPageModel::SetThumbnail(SpritePtr sprite) {
  thumbnail = std::move(sprite);
  OnColoringPageDataChanged(thumbnail ? DataObjectChange::Update : DataObjectChange::ReloadOnNextView);
}

// May answer null at first: the load is only queued, with priority for new pages.
SpritePtr ColoringPageModel::GetThumbnailBatched() {
  if (!thumbnail) LoadThumbnailBatched(IsNew());
  return thumbnail;
}

void ColoringPageModel::LoadThumbnailBatched(bool prio) {
  // `shared_from_this` needs a page already owned by a `ColoringPagePtr` and throws otherwise, so
  // don't call this from the constructor.
  SaveLoad::Instance()->LoadThumbmailInBatch(shared_from_this(), prio);
}

// A freshly loaded sprite is returned without being stored in `thumbnail` here.
SpritePtr ColoringPageModel::GetThumbnailImmediately(bool reload) {
  if (thumbnail && !reload) return thumbnail;
  return SaveLoad::Instance()->LoadThumbnail(shared_from_this(), InitColoringpageIndex::ThumbnailSize(), reload);
}

}  // namespace tinsel
