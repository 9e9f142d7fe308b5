/*
 * Builds the colour panel, with its honeycomb of cells and two groups of palettes, and the history
 * of swatches above the sheet. The cells start with the default theme palette; the palette buttons
 * carry the same three rows of colours in a `PrimaryColorModel`, ready to be put into use by their
 * controllers. Both groups come from `BuildGroup` and occupy the same place, with the rainbow one
 * hidden at first. Marks of selection are hidden nodes named "Selected", which the builders find
 * by that name and hand to the views.
 */
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/colours/main_color_selector_controller.h"
#include "colouring_ui/colours/mark_color.h"
#include "colouring_ui/colours/primary_color_button.h"
#include "colouring_ui/colours/rainbow_button_view.h"
#include "colouring_ui/colours/specific_color_button.h"
#include "colouring_ui/colours/swatch_color_button_view.h"
#include "colouring_ui/colours/swatch_controller.h"
#include "colouring_ui/colours/swatch_view.h"
#include "colouring_ui/colours/sync_color_to_current_color.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "scenes/colouring/palettes.h"
#include "scenes/colouring/parts.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

/// The least side of anything that picks a colour.
constexpr float kCell = 50;
constexpr float kPaletteRowHeight = 60;
constexpr float kChipRadius = 14;
/// Keeps white and cream apart from the sheet.
constexpr Color kHairline = theme::kInk.WithAlpha(0.1f);

/// From one cell to the next. The short bottom row leaves a finger's room at each end.
float CellPitch() { return std::clamp((theme::ScreenWidth() - 2 * (theme::kTouch + 5)) / 6, kCell, 74.f); }

std::vector<Color> ColoursOf(std::span<const std::uint32_t> row) {
  std::vector<Color> colours;
  for (std::uint32_t rgb : row) colours.push_back(Color::Hex(rgb));
  return colours;
}

SpritePtr HueWheel() {
  constexpr int kSide = 128;
  Bitmap wheel = Bitmap::Filled(kSide, kSide, TextureFormat::RGB24);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Takes the pixel's centre to a range of -1 to 1 around the middle: pixel 0 gives 0.5 / 64 -
      // 1 = -0.992 and pixel 127 gives 0.992. No pixel falls exactly on the centre, where the
      // angle would be undefined.
      const Vec2 from = (Vec2(x, y) + 0.5f) / (kSide / 2.f) - 1.f;
      const float hue = WrapDegrees(SignedAngle(from, {0, 1})) / 360;
      // Saturation grows from the pale middle and stops at 0.85, which it reaches at 0.85 / 1.5 =
      // 0.57 of the radius. The corners outside the circle are coloured too, since the picture has
      // to cover a whole chip.
      wheel.Set(x, y, Color::From(Hsv{hue, std::min(0.85f, glm::length(from) * 1.5f), 1}).ToColor32());
    }
  }
  return Sprite::Create(Texture::Create(std::move(wheel)));
}

/// A hidden ring "Selected" beside `face` in the tree, so that it stays round while the face turns over.
Node RingAround(Node face, float radius) {
  constexpr float kReach = 5;
  // The face must have its size by now, because the ring is measured from it once. Adding the
  // reach to the radius as well keeps the corners parallel: a chip's 14 becomes 19.
  const Vec2 size = face.GetTransform().Size() + 2 * kReach;
  return face.Parent().Child("Selected").Size(size.x, size.y).Ring(theme::kInk, 3, radius + kReach).Hidden();
}

void BuildCell(Node cell, const SpecificColorButtonModel& model) {
  // Leaves 6 units between neighbouring faces until the cap applies: a pitch of 50 gives 44, while
  // one of 74 gives 52 instead of 68.
  const Node face = cell.Pressable(0.9f).Child("Color").Size(std::min(CellPitch() - 6, 52.f));
  const Node mark = RingAround(face, kFullyRound);
  auto& view = cell.Add<SpecificColorButtonView>();
  view.colorImage = face.Disc(model.MainColor).Border(kHairline, 1);
  view.toggleActiveIndicator = mark;
  // The dot is a child of the ring, so it shows and hides along with it. Its colour is derived
  // from the cell's colour to stand out on it.
  view.toggleIndicatorImage = mark.Child("Dot").Size(15).Disc(CellMarkFor(model.MainColor));

  auto& controller = cell.Add<SpecificColorButtonController>();
  controller.thisSpecificColorButtonView = view;
  controller.thisSpecificColorButtonModel = model;
  cell.OnClick(controller, &SpecificColorButtonController::ThisSpecificColorButtonClicked);
}

/// A honeycomb of the cells "Color1" to "Color19", in reading order.
void BuildCells(Node block, const Palette& first) {
  const std::span<const std::uint32_t> rows[] = {first.top, first.middle, first.bottom};
  int number = 0;
  for (int row = 0; row < 3; ++row) {
    const auto colours = ColoursOf(rows[row]);
    for (int column = 0; column < std::ssize(colours); ++column) {
      // Numbers run on across the rows: 1 to 6, 7 to 13 and 14 to 19. The tutorial finds one of
      // these cells by name, so a change in the numbering moves its target.
      const Node cell = block.Child("Color" + std::to_string(++number)).Size(CellPitch(), kCell);
      // Centres the row. Six cells run from -2.5 to 2.5 pitches and seven from -3 to 3, and this
      // half step between rows makes the honeycomb. Vertically the rows lie at 50, 0 and -50.
      cell.Move((column - (colours.size() - 1) / 2.f) * CellPitch(), (1 - row) * kCell);
      // The cast needs `SpecificColorRow` to count the rows from the top, starting at 0. The
      // default is the middle row's column 1, thus "Color8", the same colour that `BuildColours`
      // sets as the start colour.
      BuildCell(cell, {.Row = static_cast<SpecificColorRow>(row),
                       .Column = column,
                       .IsDefault = row == 1 && column == kDefaultColumn,
                       .MainColor = colours[column]});
    }
  }
}

/// A button of the palette row, with the parts "Chip" and "Selected".
Node ChipButton(Node group, std::string_view name) {
  const float width = std::clamp((theme::ScreenWidth() - 2 * theme::kGap) / 9, kCell, 62.f);
  const Node button = group.Child(name).Size(width, kPaletteRowHeight).Pressable(0.9f);
  // The ring takes its size from the chip, so the chip is sized first. Callers get at both parts
  // by name.
  RingAround(button.Child("Chip").Size(width - 14, 40).Rounded(kChipRadius), kChipRadius);
  return button;
}

void BuildPaletteButton(Node group, const Palette& palette) {
  const Node button = ChipButton(group, palette.name);
  auto& model = button.Add<PrimaryColorModel>();
  model.baseColor = Color::Hex(palette.base);
  model.topRowOfColors = ColoursOf(palette.top);
  model.midRowOfColors = ColoursOf(palette.middle);
  model.bottomRowOfColors = ColoursOf(palette.bottom);

  // A taste of the palette, since several have much the same base colour.
  float degrees = 0;
  for (const std::uint32_t rgb : {palette.top[3], palette.middle[4], palette.bottom[4]}) {
    // The dots stand on a circle of radius 8, 120 degrees apart. Moving them down by 2 centres the
    // triangle: the first dot lands at a height of 6, the other two at -4 - 2 = -6.
    const Vec2 place = Rotated({0, 8}, degrees) - Vec2{0, 2};
    button.Child("Taste").Size(13).Move(place.x, place.y).Disc(Color::Hex(rgb)).Border(kWhite, 1.5f);
    degrees += 120;
  }

  auto& view = button.Add<PrimaryColorButtonView>();
  view.palette = model;
  view.colorImage = button.Find("Chip");
  view.activeIndicator = button.Find("Selected");
  auto& controller = button.Add<PrimaryColorButtonController>();
  controller.primaryColor = model;
  controller.thisPrimaryButtonView = view;
  button.OnClick(controller, &PrimaryColorButtonController::OnThisPrimaryButtonClickHandler);
}

Node BuildGroup(Node panel, std::string_view name, std::span<const Palette> palettes, BottomBarController& bar) {
  const Node group = panel.Child(name).DockBottom(kPaletteRowHeight).Row();
  for (const Palette& palette : palettes) BuildPaletteButton(group, palette);

  // This button has no `PrimaryColorModel`, since its colour is not taken from a palette. It
  // reports to the bar and passes its own view, because both groups have such a button.
  const Node custom = ChipButton(group, "CustomColor");
  custom.Find("Chip").Picture(HueWheel(), ImageFit::Cover);
  auto& view = custom.Add<RainbowButtonView>();
  view.ActiveIndicator = custom.Find("Selected");
  custom.OnClick(bar, [&bar, &view] { bar.HandleRainbowButtonClick(view); });
  return group;
}

/// Gives an object the size of a slot of the history, and answers the disc within it.
Node SwatchDisc(Node slot) {
  slot.Size(SwatchView::DISTANCE_BETWEEN_BUTTONS).Pressable(0.9f);
  return slot.Child("Disc").Size(39).Disc(kWhite).Shadow({kBlack.WithAlpha(0.25f), 3, {0, -1}});
}

// Serves as the template for a swatch in the history and works on the root it is given. The
// coloured disc is inset by 2 within the white one, which leaves a white rim around it.
void BuildSwatch(Node root) {
  root.Object().SetName("Swatch");
  const Node disc = SwatchDisc(root);
  auto& view = root.Add<SwatchColorButtonView>();
  view.colorCircle = disc.Child("Color").Fill(2).Disc(kWhite);
  const Node mark = root.Child("Selected").Size(12).Disc(kWhite).Hidden();
  // A child of the centre dot, so that one switch of `activeIndicator` shows both.
  mark.Child("Ring").Size(44).Ring(theme::kInk, 2.5f);
  view.activeIndicator = mark;
  root.OnPress(view, &SwatchColorButtonView::OnPressButton).OnRelease(view, &SwatchColorButtonView::OnReleaseButton);
}

}  // namespace

void BuildColours(Node panel, BottomBarController& bar) {
  // The theme palettes must include one named `PaletteDefault`, since the result of the search is
  // dereferenced directly. The `string_view` makes the search compare the text of the names and
  // not their addresses.
  const Palette& first =
      *std::ranges::find(ThemePalettes(), std::string_view(SettingsTheme::PaletteDefault), &Palette::name);
  panel.Add<MainColorSelectorController>().startColor = Color::Hex(first.middle[kDefaultColumn]);

  // Three rows of 50 above the palette row's 60 and a gap of 2 make 212, the full `kPanelHeight`.
  // A change to one of these has to be matched in the others.
  const Node block = panel.Child("Cells").DockBottom(3 * kCell, kPaletteRowHeight + 2);
  const Node flip = block.Child("SwitchColors").Size(theme::kTouch).Pressable(0.9f);
  // The bottom row ends 3 pitches from the middle, so the button's left edge lies 2 units beyond
  // its last cell, in the room that the short row leaves.
  flip.Move(3 * CellPitch() + theme::kTouch / 2 + 2, -kCell - 3);
  IconGlyph(flip.Child("Face").Size(44).Disc(kWhite).Shadow(theme::kSoftShadow), Icon::Palette, theme::kInk, 28);
  bar.primaryColorMethodChangeButton = flip.OnClick(bar, &BottomBarController::HandleChangePrimaryColorsButton);
  BuildCells(block, first);

  const Node themes = BuildGroup(panel, "Palettes", ThemePalettes(), bar);
  const Node rainbow = BuildGroup(panel, "RainbowColors", RainbowPalettes(), bar).Hidden();
  rainbow.Find(RainbowPalettes().front().name).Get<PrimaryColorModel>().isDefault = true;
  bar.primaryPaletteColors = themes;
  bar.primaryRainbowColors = rainbow;
  // The rainbow group has a "CustomColor" of its own, but the bar's field refers to the one among
  // the themes.
  bar.rainbowButton = themes.Find("CustomColor");
}

void BuildColourHistory(Node strip, Node host) {
  // Slots are a little narrower than a colour cell.
  const Node holder = strip.Child("Holder").Size(0).Scale(kCell / SwatchView::DISTANCE_BETWEEN_BUTTONS);
  // Inside the holder a slot measures `DISTANCE_BETWEEN_BUTTONS`; the holder's scale brings that
  // to 50 units. Positions set by the history code can thus stay in its own measure.
  const Node container = holder.Child("Swatches").Size(0);
  const Node plus = container.Child("AddSwatch");
  const Node disc = SwatchDisc(plus);
  // Its rim has the colour that it would add.
  plus.Add<SyncColorToCurrentColor>().targetImage = disc.Child("Rim").Fill(2).Ring(kWhite, 3);
  IconGlyph(disc, Icon::Add, theme::kInk, 26);

  auto& view = host.Add<SwatchView>();
  view.swatchesContainer = container;
  auto& controller = host.Add<SwatchController>();
  controller.SwatchButtonTemplate = BuildSwatch;
  controller.SwatchButtonContainer = container;
  controller.SwatchPlusButton = plus.OnClick(controller, &SwatchController::HandlePlusButtonClick);
  controller.swatchView = view;
}

}  // namespace tinsel
