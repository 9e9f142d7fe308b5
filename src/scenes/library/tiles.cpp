/*
 * Dresses bare objects as the tiles of the library, one kind for categories and one for pages.
 * DressTile makes what both share, namely the picture, the waiting sign and the badge, and the
 * builders then add what the footer calls for. The parts that change later are handed to the
 * tile's component, which also receives the clicks. HeightOf ties these tiles to the grids that
 * hold them, as both reckon with the same footer height.
 */
#include "scenes/library/tiles.h"

#include "library/init_coloringpage_index.h"
#include "library/tiles/category_thumbnail.h"
#include "library/tiles/coloring_page_thumbnail.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/label.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr float kPadding = 12;
constexpr float kTitleHeight = 40;
constexpr float kButtonDisc = 50;

void DressTile(Node node, Tile& tile, TileFooter footer) {
  // The picture ends above the footer by the same HeightOf that the grid adds to the tile's
  // height. If the two differed, the picture would no longer be square.
  const Node picture = DressAsTile(node).Find("Picture").Inset({0, 0, 0, HeightOf(footer)});
  tile.thumbnail = picture;
  const Node wait = picture.Child("Wait").Size(72).Pin(at::kCenter).Disc(theme::kCream);
  IconGlyph(wait, Icon::Hourglass, theme::kAmber);
  tile.waitImage = wait;
  // Tiles with buttons get no badge, so their `newBadge` stays unset.
  if (footer != TileFooter::Buttons) tile.newBadge = Badge(node, "New", "Badge_new").Pin(at::kTopLeft, {8, 8}).Hidden();
}

Node Title(Node tile, const theme::Lettering& look) {
  // The text starts empty; the label is returned so that the tile's component can hold it.
  return PlainText(tile, "Label", "", look).DockBottom(kTitleHeight, 6).Inset({kPadding, 0});
}

Node Footer(Node tile, std::string_view name) {
  return tile.Child(name).DockBottom(theme::kTouch, 4).Row(0, Align::Spread).Pad({5, 0});
}

/// Smaller to the eye than to the finger.
Node FooterButton(Node footer, std::string_view name, Icon icon, Color color) {
  const Node button = footer.Child(name).Size(theme::kTouch).Touchable().Pressable(0.9f);
  IconGlyph(button.Child("Disc").Size(kButtonDisc).Disc(theme::kCream), icon, color, 30);
  return button;
}

void AddButtons(Node node, ColoringPageThumbnail& tile) {
  using Thumbnail = ColoringPageThumbnail;
  const Node work = Footer(node, "WorkButtons");
  // This is the whole row, so hiding it takes all three buttons away at once.
  tile.deleteShareButton = work;
  FooterButton(work, "Delete", Icon::Delete, theme::kBerry).OnClick(tile, &Thumbnail::BtnDeleteDrawing);
  tile.printButton = FooterButton(work, "Print", Icon::Print, theme::kSky).OnClick(tile, &Thumbnail::BtnPrintDrawing);
  FooterButton(work, "Share", Icon::Share, theme::kLeaf).OnClick(tile, &Thumbnail::BtnShareDrawing);

  // Lies outside the row, so it can show while the row is hidden. Its offset of {5, 4} repeats the
  // row's padding and its distance from the bottom, which puts it in the place of the row's own
  // delete button.
  tile.deleteButtonForCreatedMandala = FooterButton(node, "DeleteDesign", Icon::Delete, theme::kBerry)
                                           .Pin(at::kBottomLeft, {5, 4})
                                           .OnClick(tile, &Thumbnail::BtnDeleteCreatedMandala);
}

void AddFreshStartMark(Node tile) {
  // Only a mark: it has no click handler of its own, and the tile's handler starts the page.
  const Node mark = tile.Child("FreshStart").DockBottom(kButtonDisc - 4, kPadding).Inset({kPadding, 0});
  mark.Paint(theme::kGo.face, kFullyRound).Row(4).Pad({kPadding, 4});
  IconGlyph(mark, Icon::Add, theme::kGo.content, 30);
  Text(mark, "Label", "Tile_start_afresh", theme::kLabelText.In(theme::kGo.content));
}

}  // namespace

void SetTileLooks(InitColoringpageIndex& catalogue) {
  catalogue.myDesignIcon = LoadSprite("Images/GUI/my_design");
  // A page still to colour is printed in the ink of the interface; coloured work shows as it was saved.
  catalogue.ThumbnailClearMaterial = Material::Create("UI/InkedBox");
  catalogue.ThumbnailClearMaterial->SetColor("_Ink", theme::kInk);
  catalogue.ThumbnailColoredMaterial = Material::Create("UI/TexturedBox");
}

float HeightOf(TileFooter footer) {
  if (footer == TileFooter::None) return 0;
  // A title takes 40 - 4 = 36. Buttons and the fresh start mark both take the touch size less 8.
  return footer == TileFooter::Title ? kTitleHeight - 4 : theme::kTouch - 8;
}

void BuildCategoryTile(SceneObject& root) {
  const Node node(root);
  auto& tile = node.Add<CategoryThumbnail>();
  DressTile(node, tile, TileFooter::Title);
  // DressTile has to come first, because it sets `thumbnail`.
  tile.thumbnail->SetFit(ImageFit::Cover);
  tile.textField = Title(node, theme::kLabelText);
  node.OnClick(tile, &CategoryThumbnail::OpenCategory);
}

void BuildPageTile(SceneObject& root, TileFooter footer) {
  const Node node(root);
  auto& tile = node.Add<ColoringPageThumbnail>();
  DressTile(node, tile, footer);
  node.OnClick(tile, &ColoringPageThumbnail::OnClick);
  // The footer decides which parts exist. `titleText` is set only with a title and the button
  // fields only with buttons, while `None` adds nothing under the picture.
  if (footer == TileFooter::Title) tile.titleText = Title(node, theme::kLabelText.Sized(20));
  if (footer == TileFooter::Buttons) AddButtons(node, tile);
  if (footer == TileFooter::FreshStart) AddFreshStartMark(node);
}

}  // namespace tinsel
