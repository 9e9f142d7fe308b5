// The way between the overview, the grids and the gallery, and when a grid is given up again.

#include "canvas/coloring.h"
#include "library/catalogue/own_work.h"
#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/tiles/library_view.h"
#include "platform/text/localization.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using enum ColoringPageCategoryType;

// The text waits only after the gallery is opened. After a deletion it is asked for with no delay.
constexpr float kSecondsUntilEmptyText = 0.5f;
constexpr float kSecondsToKeepClosedGrid = 1;
constexpr float kSecondsToKeepGridsOnCanvas = 3;
constexpr float kCreateButtonPictureOffset = 75;

bool IsShowing(ScreenName name) { return WindowManager::instance()->CurrentScreenName() == name; }

}  // namespace

// A save scrolls the gallery to its top. The other two listeners decide when grids are given up:
// on reaching the canvas all of them go after a wait, and on reaching the index only the gallery's
// goes.
void InitColoringpageIndex::SubscribeNavigation() {
  SaveLoad::OnColoringSaved.Add(this, [this] { view->SetScrollRectToTop(*GetCategoryByType(Saved)); });
  WindowManager::OnAfterScreenChange.Add(this, [this](ScreenType, ScreenType to) {
    if (to != ScreenType::canvas) return;
    PopupManager::Instance()->ClosePopup(PopupType::SelectSavedOrNew);
    StartRoutine(RemoveAllThumbnails());
  });
  WindowManager::OnAfterScreenChangeAnimation.Add(this, [this](ScreenName, ScreenName to) {
    // The screen is asked for a second time because the animation takes a while: if another screen
    // is current by its end, the grid stays.
    if (SettingsTheme::IsSimpleTheme || to != ScreenName::Index || !IsShowing(ScreenName::Index)) return;
    RemoveThumbnailsOfCategory(GetCategoryByType(Saved));
  });
}

// Null is ignored. The new category becomes current before its tiles are made, so a removal still
// waiting in `RemoveCategoryInScene` finds it open and spares its grid.
void InitColoringpageIndex::OpenCategory(CategoryModel* category) {
  if (!category) return;
  tryEnableMyWorkEmptyText(false, 0);
  if (currentCategory) view->SlideOut(*currentCategory);
  currentCategory = category;

  // The start lists the works, and the saves and deletions of this run keep that list current.
  const bool isGallery = category->IndexCatType == Saved;
  const PageList pages = GetColoringPagesOfCategory(category, false);
  view->AddMissingColoringPagesToCategoryContainer(*category, pages);
  // A grid that shows only the rows in view is skipped here, so opening it does not ask for the
  // picture of every page at once.
  if (!LibraryView::ShowsOnlyRowsInView(*category)) {
    for (const ColoringPagePtr& page : pages) page->GetThumbnailBatched();
  }

  view->ShowGrid(*category);
  if (isGallery) tryEnableMyWorkEmptyText(true, kSecondsUntilEmptyText);
  OnCategoryOpened();
}

// With no category open this only hides the empty text, and `OnGotoIndex` is not raised.
void InitColoringpageIndex::GoToCategoryOverview() {
  tryEnableMyWorkEmptyText(false, 0);
  if (!currentCategory) return;
  if (SettingsTheme::IsSimpleTheme) WindowManager::instance()->SetCurrentScreenName(ScreenName::Index);
  SaveLoad::Instance()->StopBatchedDownloads();
  // The exchange clears `currentCategory` before `SlideOut` runs, so that call, the overview and
  // the listeners of `OnGotoIndex` already find no category open.
  view->SlideOut(*std::exchange(currentCategory, nullptr));
  view->ShowOverview();
  OnGotoIndex();
}

// The removal is given the category now, since `GoToCategoryOverview` clears `currentCategory`
// below. The gallery does not take that branch: if it is still current a second later the routine
// leaves it alone, and the listener for the end of the screen change destroys its grid instead.
void InitColoringpageIndex::PressBackButton() {
  if (!SettingsTheme::IsSimpleTheme) {
    Log::Info("Back from category... button");
    StartRoutine(RemoveCategoryInScene(currentCategory, kSecondsToKeepClosedGrid));
  }
  // The gallery is a screen of its own.
  if (currentCategory && (SettingsTheme::IsSimpleTheme || currentCategory->IndexCatType != Saved)) {
    GoToCategoryOverview();
  } else {
    WindowManager::instance()->SwitchToPage(ScreenType::index);
  }
}

// A category that is open again when the wait ends keeps its grid. Closed and reopened 0.4 seconds
// later, it is current at the 1 second mark, and nothing is destroyed.
Routine InitColoringpageIndex::RemoveCategoryInScene(CategoryModel* category, float seconds) {
  co_await Seconds{seconds};
  if (category != currentCategory) RemoveThumbnailsOfCategory(category);
}

Routine InitColoringpageIndex::RemoveAllThumbnails() {
  co_await Seconds{kSecondsToKeepGridsOnCanvas};
  co_await Frames{1};
  // Whoever has left the canvas by now gets to use the grids again, so they are kept. The check
  // must follow the waits, as the screen can change during them.
  if (!IsShowing(ScreenName::NormalColoring)) co_return;
  // Unlike `RemoveCategoryInScene`, this does not spare the current category: its grid goes too,
  // while `currentCategory` stays set.
  for (const auto& category : CategoriesIndex) RemoveThumbnailsOfCategory(category.get());
  view->CleanSubSelectionContainer();
}

// Null and a category without a grid are both accepted, so callers need not check first.
void InitColoringpageIndex::RemoveThumbnailsOfCategory(CategoryModel* category) {
  if (!category || !category->CategoryContainer) return;
  Log::Info("Back? button remove category: {}", category->Name);
  view->DestroyGrid(*category);
}

// The conditions are judged at the call and not after the delay. Hiding ignores `delay`: opened
// with 0.5 while works are listed, the view gets false and 0.
void InitColoringpageIndex::tryEnableMyWorkEmptyText(bool tryToEnable, float delay) {
  const bool show = tryToEnable && IsShowing(ScreenName::Gallery) && GetSortedColoringPagesOfCategory(Saved).empty();
  view->ShowEmptyText(show, show ? delay : 0);
}

// The container is filled before the popup opens. Reaching the canvas closes the popup, and
// `RemoveAllThumbnails` later empties the container.
void InitColoringpageIndex::PopulateAndOpenPopupSavedOrNewColoringPagesSelection(const ColoringPagePtr& page) {
  view->SetupSubSelectionContainer(page, WorksOfPage(*this, *page));
  PopupManager::Instance()->OpenPopup(PopupType::SelectSavedOrNew);
}

// The button is a page model so that the grid can lay it out like any tile, but it is handed to
// the view alone and not added to the catalogue here.
void InitColoringpageIndex::AddCreateMyDesignButtonToCategory(CategoryModel& category) {
  const auto button = std::make_shared<ColoringPageModel>("MyDesign", &category, ColoringPageTypes::None);
  button->IsSpecialIcon = true;
  button->OnClickActionSpecialIcon = [] { Coloring::Instance()->ShowCreatorCanvas(); };
  button->SpecialIconTitle = Localization::Translate("MyDesign.CreateTitle");
  button->YOffsetThumbail = kCreateButtonPictureOffset;
  button->SetThumbnail(myDesignIcon);
  view->AddColoringPageToCategoryContainer(category, button);
}

}  // namespace tinsel
