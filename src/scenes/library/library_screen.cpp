/*
 * Builds the library's screen and connects it to the catalogue, an InitColoringpageIndex on the
 * managers. The view receives the containers made here and three builder functions, from which
 * tiles and category panels can be made later. The overview, the category panels and the
 * saved-or-new popup share one kind of two-column grid, which differs in width and in the footer
 * of its tiles.
 */
#include "scenes/library/library_screen.h"

#include "foundation/vantors_local_notifications.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/thumbnails/thumbnail_loader.h"
#include "library/tiles/library_view.h"
#include "library/tiles/sliding_panels.h"
#include "platform/gfx/material.h"
#include "platform/ui/label.h"
#include "scenes/library/tiles.h"
#include "scenes/main_scene.h"
#include "scenes/popups/popups.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr int kColumns = 2;

// What is left of the width after both margins and the gaps between columns, shared out equally.
// With a margin of 20 and a gap of 10, a width of 450 gives (450 - 40 - 10) / 2 = 200.
float TileWidthIn(float gridWidth) {
  return (gridWidth - 2 * theme::kMargin - (kColumns - 1) * theme::kGap) / kColumns;
}

Scroller TileGrid(Node parent, float gridWidth, TileFooter footer) {
  const float tileWidth = TileWidthIn(gridWidth);
  // The last argument is a tile's width over its height. The height is the width plus the footer,
  // which leaves a square for the picture: a tile 200 wide with a title footer of 36 has 200 /
  // 236, about 0.85.
  const Scroller grid = ScrollGrid(parent, "Tiles", kColumns, tileWidth / (tileWidth + HeightOf(footer)));
  grid.content.Get<GridLayout>().justify = Align::Start;
  grid.content.Object().SetName("Layoutgroup");
  return grid;
}

void BuildCategoryPanel(SceneObject& root, TileFooter footer) {
  const Node node = Node(root).Fill().InnerCanvas();
  const Scroller grid = TileGrid(node, theme::ScreenWidth(), footer);
  auto& panel = node.Add<CategoryPanel>();
  panel.scrollView = grid.view;
  panel.slider = ScrollIndicator(grid);
  grid.view.OnScroll(panel, &CategoryPanel::OnScrollChange);
}

void BuildOverview(Node panels, LibraryView& view) {
  const Node node = panels.Child("Overview").InnerCanvas();
  const Scroller grid = TileGrid(node, theme::ScreenWidth(), TileFooter::Title);
  node.Add<CategoryOverviewPanel>().slider = ScrollIndicator(grid);
  view.overviewPanel = node;
  view.overviewLayout = grid.content;
}

Node BuildEmptyGallery(Node screen) {
  const Node empty = screen.Child("EmptyGallery").Column(theme::kGap, Align::Center).Pad({48, 0, 48, 60}).Hidden();
  IconGlyph(empty.Child("Emblem").Size(168).Disc(theme::kSand), Icon::Gallery, kWhite, 96);
  Gap(empty, theme::kSmallGap);
  Text(empty, "Heading", "Gallery_empty_title", theme::kTitleText);
  Text(empty, "Text", "Gallery_empty_text", theme::kBodyText.In(theme::kFaintInk));
  return empty;
}

/// Asks for the height of a scroll view's content, up to a limit.
class HugsContent : public UiElement {
 public:
  Ref<SceneObject> content;
  float contentWidth = 0;
  float mostHeight = 0;

  // The width offered is ignored, and the content is measured at `contentWidth`. Content that
  // states no height counts as 0, so the window then closes up.
  std::optional<float> PreferredHeight(float) override {
    return std::min(Layout::PreferredHeight(*content, contentWidth).value_or(0), mostHeight);
  }
};

Node BuildSavedOrNew(Node content) {
  constexpr float kCardPadding = 28;
  constexpr float kMostRows = 2.35f;  // A part of a row shows that there is more.
  // Read once, while building, so the popup must already have its final width here.
  const float width = content.Parent().GetTransform().Size().x;

  const Node window = content.Child("Versions");
  const Scroller grid = TileGrid(window, width, TileFooter::Buttons);
  // The negative inset lets the grid reach over the card's padding on both sides, because its
  // tiles are measured for the full `width`.
  grid.view.Fill({-kCardPadding, 0});
  ScrollIndicator(grid);

  auto& hug = window.Add<HugsContent>();
  hug.content = grid.content;
  hug.contentWidth = width;
  // A row is a tile's width, its footer and one gap. With 200, 60 and 10 that makes 270, and the
  // limit is 2.35 * 270 = 634.5.
  hug.mostHeight = kMostRows * (TileWidthIn(width) + HeightOf(TileFooter::Buttons) + theme::kGap);
  return grid.view;
}

}  // namespace

void BuildLibrary(const MainScene& scene) {
  scene.managers.Add<ThumbnailLoader>();
  // SaveLoad is fetched, not added, so it has to be on the managers before this runs.
  scene.managers.Get<SaveLoad>().CleanColoringThumbBakeMaterial = Material::Create("LineArt/Thumbnail");
  auto& catalogue = scene.managers.Add<InitColoringpageIndex>();
  SetTileLooks(catalogue);
  catalogue.OnInitialisationFinished.Add(&scene.managers.GetOrAdd<VantorsLocalNotifications>(),
                                         &VantorsLocalNotifications::GetLocalNotificationClick);

  auto& view = scene.library.Add<LibraryView>();
  catalogue.view = view;
  // These are functions, not finished objects: each one dresses the bare object that it is given.
  view.categoryTileTemplate = BuildCategoryTile;
  view.pageTileTemplate = BuildPageTile;
  view.categoryPanelTemplate = BuildCategoryPanel;

  Backdrop(scene.library);
  const Node bar = TitleBar(scene.library, "Index_coloring_header");
  view.title = bar.Find("Title");
  view.categoryBackButton =
      RoundButton(bar, "Back", Icon::Back).OnClick(catalogue, &InitColoringpageIndex::PressBackButton);

  // The panels begin half a small gap above the lower edge of the title bar.
  const Node panels = scene.library.Child("Panels").Fill({0, theme::kBarHeight - theme::kSmallGap / 2, 0, 0});
  view.panelContainer = panels;
  BuildOverview(panels, view);
  view.emptyText = BuildEmptyGallery(scene.library);
  view.subSelection = BuildSavedOrNew(PopupContent(scene, PopupType::SelectSavedOrNew));
}

}  // namespace tinsel
