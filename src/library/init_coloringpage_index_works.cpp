// Saved works and created mandalas coming and going, and the pages that a new drawing starts from.

#include <unordered_set>

#include "library/catalogue/own_work.h"
#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/work_names.h"
#include "library/thumbnails/work_repair.h"
#include "library/tiles/library_view.h"
#include "platform/core/random.h"
#include "startup/remote_settings.h"

namespace tinsel {

using enum ColoringPageCategoryType;

// The order matters: unreadable works are set aside before the rest are added, and pages are
// linked to their works only once those are listed.
void InitColoringpageIndex::LoadAndUpdateSavedColoringPagesToIndex() {
  CategoryModel* gallery = CreateSpecialCategory(Saved);
  gallery->SetPreferredVisibility(false);
  gallery->EnableDeleteShareButton = true;
  SaveLoad::FileDates works = SaveLoad::GETSavedDrawingFileNames();
  std::unordered_set<std::string_view> listed;
  // `listed` holds views into the names of these pages, so `pages` has to live as long as the set
  // does.
  const PageList pages = GetSortedColoringPagesOfCategory(Saved);
  for (const ColoringPagePtr& work : pages) listed.insert(work->Name);
  // All in one go, before the gallery lays out its tiles.
  SetAsideUnreadableWorks(works, [&](std::string_view name) { return listed.contains(name); });
  AddSavedWorks(*this, works);
  ReplaceThumbnailsBySavedColoringPagesThumbnails();
}

void InitColoringpageIndex::ReplaceThumbnailsBySavedColoringPagesThumbnails() {
  LinkPagesToTheirWorks(*this, RemoteSettings::Settings().showSavedThumbsInCategories);
}

ColoringPagePtr InitColoringpageIndex::AddSavedColoringPageToIndex(std::string_view fullPath) {
  return AddSavedWork(*this, fullPath);
}

// Nothing happens when the work has no page in the catalogue, or when the settings keep saved
// pictures out of the categories.
void InitColoringpageIndex::SetSavedColoringPageAsThumbnail(const ColoringPagePtr& savedColoringPage,
                                                            const TexturePtr& newThumb) {
  const ColoringPagePtr page = PageOfWork(*this, *savedColoringPage);
  if (!RemoteSettings::Settings().showSavedThumbsInCategories || !page) return;
  page->SavedColoringPageThumbnail = savedColoringPage;
  // The page's old picture is dropped and not replaced by `newThumb`, which goes only to the
  // category.
  page->SetThumbnail(nullptr);
  page->Category->UpdateOriginalCategoryThumbIfCategoryFinished(newThumb, savedColoringPage);
  // `page->Category` is a single category, so Popular and New, which may show the same page, are
  // brought up to date separately.
  if (page->PopularPage || page->IsNew()) UpdateCategoriesOfBorrowedPages();
}

void InitColoringpageIndex::DeleteSavedDrawingFromGallery(ColoringPagePtr work, std::string_view why) {
  // The path is taken from the model, so this must come before the move below, which leaves `work`
  // empty.
  SaveLoad::DeleteSavedColoringPage(PathOf(*work), why);
  RemoveSavedDrawingFromGallery(std::move(work));
}

// The pointer is taken by value on purpose to be kept: `work` is still read after the catalogue
// has let go of it, and a reference into the catalogue's own list could be gone by then.
void InitColoringpageIndex::RemoveSavedDrawingFromGallery(ColoringPagePtr work) {
  view->RemoveFromGrid(*work);
  RemoveColoringPage(work);
  // Links are worked out again before the page's picture is fetched, so that the picture follows
  // what stands for the page now that this work is gone.
  ReplaceThumbnailsBySavedColoringPagesThumbnails();
  if (const ColoringPagePtr page = PageOfWork(*this, *work)) {
    page->GetThumbnailImmediately(true);
    page->Category->SetColoringPageAsThumbnail(page->Category->ThumbColoringPage);
    UpdateCategoriesOfBorrowedPages();
  }
  // Once the last work is gone the empty text appears at once, provided the gallery is the screen
  // shown.
  tryEnableMyWorkEmptyText(true, 0);
}

void InitColoringpageIndex::UpdateCategoriesOfBorrowedPages() {
  for (const auto type : {Popular, New}) SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(type);
}

// The grid and the old entries go before the files are listed again, so a repeated call does not
// list a design twice. The category's picture and visibility come last, as they depend on what was
// added.
void InitColoringpageIndex::LoadOwnCreatedMandalasIntoIndex() {
  CategoryModel* ownDesign = GetCategoryByType(OwnDesign);
  RemoveThumbnailsOfCategory(ownDesign);
  RemoveColoringPagesOfCategoryFromIndex(ownDesign);
  AddCreatedMandalas(*this, SaveLoad::GetCreatedMandalaColoringpageFileNames());
  SetLayoutOwnDesignCategoryThumb();
}

ColoringPagePtr InitColoringpageIndex::AddCreatedMandalaToIndex(std::string_view fullPath) {
  return AddCreatedMandala(*this, fullPath);
}

// The name is noted among the deleted items, and no file is deleted here.
void InitColoringpageIndex::RemoveCreatedMandalaFromGallery(ColoringPagePtr mandala) {
  AddColoringPageToDeletedItems(mandala->Name);
  RemoveColoringPage(mandala);
  SetLayoutOwnDesignCategoryThumb();
  // Removing the last design hides the category, and a hidden category must not stay open.
  if (!GetCategoryByType(OwnDesign)->IsVisible()) GoToCategoryOverview();
}

// Only name, category and type are carried over. The picture and the link to a saved work stay
// behind with the original.
ColoringPagePtr InitColoringpageIndex::CopyCleanColoringPageForSaving(const ColoringPageModel& page) const {
  const auto copy = std::make_shared<ColoringPageModel>(page.Name, page.Category, page.ColoringPageType);
  copy->SetAutoVisibilityStatus();
  return copy;
}

// Each call makes a new sheet, so what is done to one leaves the next untouched.
ColoringPagePtr InitColoringpageIndex::CreateNewClearEmptyColoringSheet() const {
  return std::make_shared<ColoringPageModel>("ClearColoring", GetCategoryByType(EmptyPage),
                                             ColoringPageTypes::CleanClearPage);
}

ColoringPagePtr InitColoringpageIndex::GetRandomCleanColoringPage(ColoringPageCategoryType type) const {
  const PageList pages = GetSortedColoringPagesOfCategory(type);
  // An empty category gives null. Without that check the upper bound would be 0 - 1 = -1, and
  // there would be no page to pick.
  return pages.empty() ? nullptr : pages[Random::Range(0, static_cast<int>(pages.size()) - 1)];
}

}  // namespace tinsel
