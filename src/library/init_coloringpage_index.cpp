/*
 * Fills the library at start and keeps it current afterwards. `Awake` fixes the thumbnail size;
 * `Start` adds pages, orders categories, creates the special ones and only then makes tiles and
 * pictures. Later changes come in two ways: retrieved remote settings reorder and show or hide
 * categories, and a return to the app releases daily and batched pages. Both work on the same
 * index of pages and categories, and category pictures follow the first visible page.
 */
#include "library/init_coloringpage_index.h"

#include <algorithm>

#include "engagement/local_notification_manager.h"
#include "foundation/text_tools.h"
#include "foundation/texture_extensions.h"
#include "foundation/vantors_device_info.h"
#include "library/catalogue/catalogue_order.h"
#include "library/catalogue/releases.h"
#include "library/category_model.h"
#include "library/tiles/library_view.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/day_tool.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using enum ColoringPageCategoryType;

constexpr int kSmallestThumbnail = 350;
constexpr int kLargestThumbnail = 700;

// Holds 300 until `Awake` has run, and a width from 350 to 700 after that.
struct ThumbnailWidth {
  int pixels = 300;
};
PerRun<ThumbnailWidth> thumbnailWidth;

// `OwnDesign` passes too: while it has no visible page, setting a null page does nothing and its
// icon stays.
bool ShowsItsFirstPage(ColoringPageCategoryType type) {
  return type != All && type != Saved && type != EmptyPage && type != SingleList;
}

}  // namespace

int InitColoringpageIndex::ThumbnailSize() { return thumbnailWidth->pixels; }

void InitColoringpageIndex::Awake() {
  const bool isBadDevice = VantorsDeviceInfo::IsBadDevice();
  // On a screen 1080 wide, a weak device gets 432 pixels; others get 720, which the limit below
  // cuts to 700.
  const int share = static_cast<int>(Screen::Width() / (isBadDevice ? 2.5f : 1.5f));
  thumbnailWidth->pixels = std::clamp(share, kSmallestThumbnail, kLargestThumbnail);
  Log::Info("isbad device?: {}, thumbSize = {}", TrueOrFalse(isBadDevice), ThumbnailSize());
}

void InitColoringpageIndex::Start() {
  SubscribeNavigation();
  RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &InitColoringpageIndex::SetValuesAfterRemoteSettingsRetrieval);
  WindowManager::OnBeforeScreenChange.Add(this, [this](ScreenType, ScreenType to) {
    // What the user has once seen keeps its order for the rest of the run.
    if (to != ScreenType::selectcoloringpage) return;
    RemoteSettings::OnRemoteSettingsRetrieved.Remove(this,
                                                     &InitColoringpageIndex::SetValuesAfterRemoteSettingsRetrieval);
  });

  for (const auto& [id, category] : SettingsTheme::ColoringPagesInCategory()) {
    AddColoringPageToIndex(id, NormalContent, category, ColoringPageTypes::None, false);
  }
  // Has to run before the special categories are created, since `Popular` is created only if it
  // has pages by then.
  PopulatePopularColoringPages(*this);
  SortByScenarios();
  CreateDataListOfDailyPages(*this);
  CreateAllSpecialCategories();
  LoadOwnCreatedMandalasIntoIndex();
  // Makes tiles for the categories that exist at this point, so it comes after all the steps above
  // that create them.
  for (const auto& category : CategoriesIndex) view->AddCategoryToCategoryOverviewLayoutPanel(*category);
  CheckAndSetAllBatchedColoringPages();
  LoadAndUpdateSavedColoringPagesToIndex();
  CheckForANewDailyPage();
  // Comes after the batches and the daily release, because these change which page of a category
  // is the first visible one.
  SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(true);

  OnInitialisationFinished();
  if (AppSettings::IsRunningAsBeta()) BetaShowColoringNameAsTitle = true;
}

void InitColoringpageIndex::CreateAllSpecialCategories() {
  CategoryModel* ownDesign = CreateSpecialCategory(OwnDesign);
  // Set before the mandalas are loaded, so the category has a picture even when there are none.
  ownDesign->SetThumbnail(myDesignIcon);
  ownDesign->EnableDeleteButton = true;
  if (!GetSortedColoringPagesOfCategory(Popular).empty()) CreateSpecialCategory(Popular);
  CreateSpecialCategory(EmptyPage);
}

void InitColoringpageIndex::SortByScenarios() {
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  SortAllCategoriesToSpecifiedSequence(*this, settings.categorySequenceScenario);
  if (SortColoringPagesToSpecifiedSequence(*this, settings.coloringPagesInCatetorySequenceScenario)) {
    // Pages have moved, so another one may be first now. Passing false skips categories whose
    // picture already comes from the right page.
    SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(false);
  }
}

void InitColoringpageIndex::SetValuesAfterRemoteSettingsRetrieval() {
  // While the user is looking at the selector, nothing is rearranged under their hands.
  if (WindowManager::instance()->CurrentScreenName() == ScreenName::ColoringSelector) return;
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  ReplaceThumbnailsBySavedColoringPagesThumbnails();
  if (!settings.showSavedThumbsInCategories) {
    SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(true);
    LoadOwnCreatedMandalasIntoIndex();
  }

  // These categories look at their own remote switches.
  PopulatePopularColoringPages(*this);
  // Follows the filling of `Popular`, as a category without visible pages would be hidden.
  ShowWithFirstPage(Popular);
  if (CategoryModel* daily = GetCategoryByType(Daily)) daily->SetPreferredVisibility(true);
  SetVisibilityOfTheNewCategory();
  // The category itself does not check this switch, so it is passed in as the wish. A visible page
  // is still required.
  if (CategoryModel* all = GetCategoryByType(All)) all->SetPreferredVisibility(!settings.disable_AllCategory);
  SortByScenarios();
}

void InitColoringpageIndex::OnApplicationPause(bool paused) {
  // Acts on the return to the app alone, and not before the index has been filled.
  if (paused || ColoringPagesIndex.empty()) return;
  DayTool::Instance()->SetCurrentDay();
  CheckForANewDailyPage();
  CheckAndSetAllBatchedColoringPages();
}

void InitColoringpageIndex::CheckForANewDailyPage() {
  const PageList pages = DailyPagesOf(*this);
  // Outside a beta this limits releases to one a day, however often the app is resumed.
  if (pages.empty() || IsTodaysPageOut(pages)) return;
  if (const ColoringPagePtr released = ReleaseNextDailyPage(pages)) {
    released->MoveToTopOfPage();
    released->Category->SetColoringPageAsThumbnail(released);
    // The first release is what makes the category eligible to show, so its visibility is worked
    // out again after the page is out.
    released->Category->SetPreferredVisibility(true);
  }
  // `pages` holds pointers to the shared models, so the release just made is taken into account.
  // With no hidden page left there is nothing more to announce.
  if (ExcludeVisiblePages(pages).empty()) LocalNotificationManager::Instance()->CancelAllDailyNotifications();
}

void InitColoringpageIndex::CheckAndSetAllBatchedColoringPages() {
  // Release times come first, as the visibility of `New` below depends on which pages are out.
  // Calling this again is harmless to the dates, which are computed from the same installation
  // time.
  PageBatches::OfThisEdition().SetReleaseTimes(ColoringPagesIndex, AppSettings::AppInstallDateTime());
  CategoryModel* newPages = GetCategoryByType(New);
  RemoveThumbnailsOfCategory(newPages);
  SetVisibilityOfTheNewCategory();
  // Takes the user out of the `New` category if it is open, since its thumbnails have just been
  // removed.
  if (currentCategory == newPages) GoToCategoryOverview();
}

void InitColoringpageIndex::SetVisibilityOfTheNewCategory() { ShowWithFirstPage(New); }

// Without a visible page the category is hidden and keeps its old picture, because a null page is
// ignored.
void InitColoringpageIndex::ShowWithFirstPage(ColoringPageCategoryType type) {
  CategoryModel* category = GetCategoryByType(type);
  if (!category) return;
  category->SetPreferredVisibility(true);
  category->SetColoringPageAsThumbnail(FirstVisiblePageOf(category));
}

int InitColoringpageIndex::CountColoringPagesInCategory(const CategoryModel* category,
                                                        bool onlyVisibleColoringPages) const {
  return static_cast<int>(GetColoringPagesOfCategory(category, onlyVisibleColoringPages).size());
}

// Three of four visible pages with saved work give 75. The answer is 0 while saved work is not
// shown, so no category then counts as finished, and 0 for an empty category, which also avoids a
// division by zero.
float InitColoringpageIndex::GetPercentageUserFinishedCategory(const CategoryModel* category) const {
  const PageList pages = GetColoringPagesOfCategory(category, true);
  if (!RemoteSettings::Settings().showSavedThumbsInCategories || pages.empty()) return 0;
  const auto saved = std::ranges::count_if(pages, [](const auto& page) { return !!page->SavedColoringPageThumbnail; });
  return static_cast<float>(saved) / pages.size() * 100;
}

void InitColoringpageIndex::SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(bool reload) {
  for (const auto& category : CategoriesIndex) {
    if (!ShowsItsFirstPage(category->IndexCatType)) continue;
    const ColoringPagePtr first = FirstVisiblePageOf(category.get());
    // `reload` renews the picture even if the first page is the same, which is needed when what
    // that page shows may have changed.
    if (reload || first != category->ThumbColoringPage) category->SetColoringPageAsThumbnail(first);
  }
}

void InitColoringpageIndex::SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType type) {
  CategoryModel* category = GetCategoryByType(type);
  const ColoringPagePtr first = FirstVisiblePageOf(category);
  if (!first) return;
  category->SetColoringPageAsThumbnail(first);
  // With no new picture given, a finished category takes what its page currently shows; an
  // unfinished one keeps the picture set in the line before.
  category->UpdateOriginalCategoryThumbIfCategoryFinished(nullptr, first);
}

void InitColoringpageIndex::SetCategoryThumbnail(CategoryModel& category, const TexturePtr& picture) {
  // The height follows from the picture's proportions: at a size of 700, a picture of 800 by 600
  // gives 700 by 525. Multiplying before dividing keeps the precision, and the picture must have a
  // width above zero.
  TextureExtensions::VantorShade(*picture, ThumbnailSize(), ThumbnailSize() * picture->Height() / picture->Width());
  category.SetThumbnail(Sprite::Create(picture));
}

}  // namespace tinsel
