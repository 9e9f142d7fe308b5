/*
 * Builds the library's panels and moves them in and out of view: the overview, a grid for a
 * category once one is needed, and the choice between a page's saved versions. A grid normally
 * holds a tile per page, but that of saved works has a `TileWindow` that makes tiles through
 * `newTile`. Nothing is looked up in a table here: panels are found through the container that the
 * category model refers to, and tiles through the page's `UIInstances`.
 */
#include "library/tiles/library_view.h"

#include <algorithm>

#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/tiles/category_thumbnail.h"
#include "library/tiles/coloring_page_thumbnail.h"
#include "library/tiles/sliding_panels.h"
#include "library/tiles/tile_window.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "startup/app_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

TileFooter FooterIn(const CategoryModel& category) {
  // Buttons take precedence, so a daily category that allows deletion shows no titles.
  if (category.EnableDeleteShareButton || category.EnableDeleteButton) return TileFooter::Buttons;
  const bool hasTitles = category.IndexCatType == ColoringPageCategoryType::Daily || AppSettings::IsRunningAsBeta();
  return hasTitles ? TileFooter::Title : TileFooter::None;
}

// Null until `CreateCategoryContainerFromTemplate` has run for the category, and again after
// `DestroyGrid`.
CategoryPanel* PanelOf(const CategoryModel& category) {
  return category.CategoryContainer ? category.CategoryContainer->Get<CategoryPanel>() : nullptr;
}

TileWindow* WindowOf(const CategoryModel& category) {
  const CategoryPanel* panel = PanelOf(category);
  return panel ? panel->scrollView->content->Object().Get<TileWindow>() : nullptr;
}

bool HasTileIn(const ColoringPageModel& page, const Transform& grid) {
  // A page may have tiles in several panels at once, so the parent decides which one counts.
  // References to tiles that are gone are skipped.
  return std::ranges::any_of(
      page.UIInstances, [&](const Ref<SceneObject>& tile) { return tile && tile->GetTransform().Parent() == &grid; });
}

}  // namespace

void LibraryView::AddCategoryToCategoryOverviewLayoutPanel(CategoryModel& category) {
  SceneObject& tile = Instantiate(categoryTileTemplate, overviewLayout.Get());
  tile.SetName(category.Name);
  tile.Get<CategoryThumbnail>()->Initialize(category);
  category.CategoryThumbObject = tile;
  category.SetPreferredVisibility(category.IsVisible());
}

SceneObject& LibraryView::AddColoringPageToOverviewPanel(const ColoringPagePtr& page) {
  return AddLinkedTile(page, TileFooter::Title, *overviewLayout, false);
}

CategoryPanel& LibraryView::CreateCategoryContainerFromTemplate(CategoryModel& category) {
  // Callers can therefore use this simply to get the panel, whether or not it exists yet.
  if (CategoryPanel* existing = PanelOf(category)) return *existing;
  SceneObject& object =
      Instantiate([&](SceneObject& root) { categoryPanelTemplate(root, FooterIn(category)); }, panelContainer.Get());
  object.SetName(category.Name);
  // Has to be set before `PanelOf` is called, which finds the panel through it.
  category.CategoryContainer = object;
  CategoryPanel& panel = *PanelOf(category);
  panel.SetCategoryOutsideViewPort();
  if (ShowsOnlyRowsInView(category)) {
    auto& window = panel.scrollView->content->Object().Add<TileWindow>();
    window.view = panel.scrollView;
    // The footer is worked out now and captured by value, because the window calls this long after
    // the function has returned.
    window.newTile = [this, footer = FooterIn(category)](Transform& grid) -> ColoringPageThumbnail& {
      return *NewTile(footer, grid).Get<ColoringPageThumbnail>();
    };
  }
  return panel;
}

bool LibraryView::ShowsOnlyRowsInView(const CategoryModel& category) {
  // The only one whose length has no end.
  return category.IndexCatType == ColoringPageCategoryType::Saved;
}

void LibraryView::RemoveFromGrid(const ColoringPageModel& page) {
  if (TileWindow* window = page.Category ? WindowOf(*page.Category) : nullptr) window->Remove(page);
}

void LibraryView::AddMissingColoringPagesToCategoryContainer(CategoryModel& category, const PageList& pages) {
  // Creates the panel if need be, so it must come before `WindowOf`, which would otherwise find no
  // window.
  const Transform& grid = *CreateCategoryContainerFromTemplate(category).scrollView->content;
  if (TileWindow* window = WindowOf(category)) return window->AddAtTop(pages);
  int place = 0;
  for (const ColoringPagePtr& page : pages) {
    if (HasTileIn(*page, grid)) continue;
    Transform& tile = AddColoringPageToCategoryContainer(category, page).GetTransform();
    // The new tiles go to the front in the order of `pages`. With three tiles in the grid, the
    // first new one is added as the fourth and moved to 0, and the second moves to 1. In an empty
    // grid they already stand in order and nothing moves.
    if (++place < grid.ChildCount()) tile.SetSiblingIndex(place - 1);
  }
}

SceneObject& LibraryView::AddColoringPageToCategoryContainer(CategoryModel& category, const ColoringPagePtr& page) {
  Transform& grid = *CreateCategoryContainerFromTemplate(category).scrollView->content;
  // A special icon has a title of its own, so it gets room for one even in a category without
  // titles.
  return AddLinkedTile(page, page->IsSpecialIcon ? TileFooter::Title : FooterIn(category), grid, false);
}

SceneObject& LibraryView::NewTile(TileFooter footer, Transform& parent) {
  return Instantiate([&](SceneObject& root) { pageTileTemplate(root, footer); }, &parent);
}

SceneObject& LibraryView::AddLinkedTile(const ColoringPagePtr& page, TileFooter footer, Transform& parent,
                                        bool loadAtOnce) {
  SceneObject& tile = NewTile(footer, parent);
  tile.Get<ColoringPageThumbnail>()->Initialize(page, loadAtOnce);
  page->AddLinkedUIInstance(tile);
  return tile;
}

// The category must have a container. Clearing the reference makes the next use build a new grid.
void LibraryView::DestroyGrid(CategoryModel& category) { Destroy(*std::exchange(category.CategoryContainer, nullptr)); }

void LibraryView::ShowOverview() {
  overviewPanel->MoveInsideViewPort();
  ShowHeading("Index_coloring_header", false);
}

void LibraryView::ShowGrid(const CategoryModel& category) {
  overviewPanel->MoveOutsideViewPort();
  PanelOf(category)->MoveCategoryInsideViewPort();
  const bool isSpecial = category.IndexCatType != ColoringPageCategoryType::NormalContent;
  // A category of any type but `NormalContent` has its term under a prefix: the name "Daily" would
  // give "SpecialCategory.Daily".
  ShowHeading((isSpecial ? "SpecialCategory." : "") + category.Name, true);
}

void LibraryView::ShowHeading(const std::string& term, bool isCategory) {
  if (SettingsTheme::IsSimpleTheme) {
    categoryBackButton->SetActive(isCategory);
  } else {
    title->SetTerm(term);
  }
}

void LibraryView::SlideOut(const CategoryModel& category) {
  if (CategoryPanel* panel = PanelOf(category)) panel->MoveCategoryOutsideViewPort();
}

void LibraryView::SetScrollRectToTop(const CategoryModel& category) {
  if (CategoryPanel* panel = PanelOf(category)) panel->scrollView->SetVerticalNormalizedPosition(1);
}

void LibraryView::ShowEmptyText(bool show, float delay) {
  // Drops a change that is still waiting. Otherwise a delayed "show" could come after a later
  // "hide" and leave the text on screen.
  emptyTextChange.Stop();
  emptyTextChange = Invoke(delay, [this, show] { emptyText->SetActive(show); });
}

void LibraryView::SetupSubSelectionContainer(const ColoringPagePtr& page, const PageList& works) {
  CleanSubSelectionContainer();
  // The original lines are loaded on purpose, as the page's own thumbnail may show a saved
  // version.
  const SpritePtr lineArt = SaveLoad::Instance()->LoadOriginalThumbnail(page, InitColoringpageIndex::ThumbnailSize());
  // The `true` makes a click on this tile start the page afresh instead of offering the saved
  // versions again.
  NewTile(TileFooter::FreshStart, *subSelection->content)
      .Get<ColoringPageThumbnail>()
      ->InitializeManual(page, lineArt, true);
  // Passing `true` keeps the works out of the loader's queue, and each is loaded once its tile is
  // in view.
  for (const ColoringPagePtr& work : works) AddLinkedTile(work, TileFooter::Buttons, *subSelection->content, true);
  subSelection->SetVerticalNormalizedPosition(1);
}

void LibraryView::CleanSubSelectionContainer() {
  // Destruction waits for the end of the frame, so the list of children stays intact during the
  // loop.
  for (const Transform* tile : subSelection->content->Children()) {
    tile->Object().SetActive(false);  // Until the end of the frame it would keep its place.
    Destroy(tile->Object());
  }
}

}  // namespace tinsel
