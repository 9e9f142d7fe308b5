/*
 * Builds the contents of the four effect tabs: overlays, colour filters, outlines and the
 * vignette. The first three make tiles that each carry their own settings and apply them when
 * clicked, and they hand these tiles to EffectSamples under the matching id or style. The vignette
 * has a slider instead, which drives a manager and view on the parent node. Each function answers
 * the node that its tab shows and hides.
 */
#include "scenes/finishing/effect_panels.h"

#include "finishing/buttons/color_filter_button.h"
#include "finishing/buttons/effect_button.h"
#include "finishing/buttons/effect_samples.h"
#include "finishing/buttons/outline_button.h"
#include "finishing/post_process_view.h"
#include "finishing/vignette_manager.h"
#include "finishing/vignette_view.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr float kLargestTile = 130;
/// The vignette's scale is this over the slider's value, so it lies far outside the picture in the slider's middle.
constexpr float kVignetteRange = 10;

// An id with the flag that says whether its overlay goes above the line art; left out, the flag
// means below. The order of the table is the order of the tiles.
struct Effect {
  const char* id;
  bool liesOverOutline = false;
};

constexpr Effect kEffects[] = {
    {""},         {"snowfall", true}, {"glitter", true}, {"starlight", true}, {"bokeh", true}, {"frost", true},
    {"sunbeams"}, {"watercolour"},    {"crayon", true},  {"canvas"},          {"paper"},       {"knit"},
    {"mosaic"},
};

constexpr const char* kFilters[] = {"",      "vivid",     "warm",    "candlelight", "cool", "moonlight", "pastel",
                                    "candy", "evergreen", "vintage", "sepia",       "mono", "poster"};

/// Makes `tile` a button with a picture, which is ringed while its setting is the drawing's.
template <class Kind>
Node Chooses(Node tile, auto settings) {
  tile.Picture(SpritePtr{}, ImageFit::Cover).Rounded(theme::kSmallRadius).Shadow(theme::kSoftShadow).Pressable();
  // Held as the base class, so the ring and the click are set up alike for every kind of button,
  // while the settings stay with `Kind`.
  PostProcessButtonBase& button = tile.Add<Kind>(std::move(settings));
  button.highlightObject = SelectionRing(tile, theme::kSmallRadius, theme::kBerry);
  return tile.OnClick(button, &PostProcessButtonBase::BtnApplyEffect);
}

/// Leaves a tile half in view at the screen's edge, which shows that the row goes on.
float TileSide() {
  const float room = theme::ScreenWidth() - theme::kMargin;
  // Rounds up to a whole number of tiles plus 0.4, so a tile can shrink but not pass kLargestTile.
  // With a room of 390 and a gap of 10, 390 / 140 is about 2.79, which becomes 3.4 tiles of about
  // 105 each.
  const float tiles = std::ceil(room / (kLargestTile + theme::kGap) - 0.4f) + 0.4f;
  return room / tiles - theme::kGap;
}

/// An empty id stands for none, and its tile is marked so.
Node TileInRow(const Scroller& row, const std::string& kind, const std::string& id) {
  // The id becomes part of the node's name, as in "Filter_sepia", or "Filter_none" for the empty
  // one.
  Node tile = row.content.Child(kind + "_" + (id.empty() ? "none" : id)).Size(TileSide());
  if (id.empty()) IconBadge(tile, "Off", Icon::Off, theme::kLight).Pin(at::kBottomRight, {4, 4});
  return tile;
}

}  // namespace

Node EffectPanel(Node parent, EffectSamples& samples) {
  const Scroller row = ScrollRow(parent, "EffectList");
  for (const auto& [id, liesOverOutline] : kEffects) {
    const EffectSettings settings{.OverlayId = id, .UseOverlayOverOutline = liesOverOutline};
    samples.AddEffect(Chooses<EffectButton>(TileInRow(row, "Effect", id), settings), id);
  }
  // Answers the scrolling view and not its content, because AddTab looks for a ScrollView on the
  // node it gets.
  return row.view;
}

Node FilterPanel(Node parent, EffectSamples& samples) {
  const Scroller row = ScrollRow(parent, "FilterList");
  for (const char* id : kFilters) {
    samples.AddFilter(Chooses<ColorFilterButton>(TileInRow(row, "Filter", id), ColorFilterSettings{id}), id);
  }
  return row.view;
}

Node OutlinePanel(Node parent, EffectSamples& samples, PostProcessView& view) {
  using enum OutlineEffectType;
  Node row = parent.Child("Outlines").Row(12).Pad({theme::kMargin, theme::kSmallGap});
  for (OutlineEffectType style : {DEFAULT, FAT, SHADOW, BLUR}) {
    // The cell takes its share of the row's width and the tile inside it keeps itself square, so
    // the two rules do not meet on one node.
    Node tile = row.Child("Cell").Flex().Child("Outline_" + std::string(NameOf(style))).Aspect(1);
    samples.AddOutline(Chooses<OutlineButton>(tile, OutlineSettings{.EffectType = style}), style);
  }

  Node column = row.Child("Colour").Width(theme::kTouch).Column(theme::kSmallGap, Align::Center);
  Node colour = RoundButton(column, "OutlineColor", Icon::Palette, {theme::kSky, kWhite});
  // Made without Chooses, so it has no ring and is not among the samples. Its click runs
  // BtnClickRainbow and does not apply the settings it was built with.
  view.ColorButton = colour.Add<OutlineButton>(OutlineSettings{});
  colour.OnClick(*view.ColorButton, &OutlineButton::BtnClickRainbow);
  Node clear = RoundButton(column, "OutlineClear", Icon::Off);
  // Clearing is an ordinary choice of outline, with the default colour and the DEFAULT style, and
  // takes the same path as a click on a tile.
  view.ClearButton = clear.Add<OutlineButton>(OutlineSettings{PostProcessView::DefaultOutlineColor, DEFAULT});
  clear.OnClick(*view.ClearButton, &OutlineButton::BtnApplyEffect);
  return row;
}

Node VignettePanel(Node parent) {
  // Both components go on `parent`, which stays active, and not on the row, which comes and goes
  // with the tab.
  auto& manager = parent.Add<VignetteManager>();
  manager.vignetteView = parent.Add<VignetteView>();

  Node row = parent.Child("Vignette").Row(theme::kSmallGap).Pad({theme::kMargin, 0});
  RoundButton(row, "VignetteOff", Icon::Off).OnClick(manager, &VignetteManager::TurnOffVignette);
  Gap(row, theme::kSmallGap);
  const auto end = [&row](std::string_view name, Color edge) {
    row.Child(name).Size(40).Paint(theme::kSky, 10).Shadow(theme::kSoftShadow).Child("Edge").Picture("Images/vignette");
    row.Find(name).Find("Edge").Paint(edge, 10);
  };
  end("Light", kWhite);
  // Negative values lie towards the light swatch and positive ones towards the dark. By the rule
  // at kVignetteRange, a value of 10 gives a scale of 1 and a value of 2 a scale of 5.
  Node slider = SliderBar(row, "VignetteStrength", -kVignetteRange, kVignetteRange).Flex();
  end("Dark", kBlack);

  // It runs both ways from its middle, which a bar that fills from the left would not say.
  slider.Find("Fill").Hidden();
  slider.Find("Track").Child("Middle").Size(4, 30).Paint(theme::kSand, 2);
  // Changes and the end of a slide go to separate handlers, so saving waits until the slider is
  // let go.
  manager.vignetteView->vignetteStrengthSlider = slider.OnSlide(manager, &VignetteManager::SliderSetVignetteStrength)
                                                     .OnSlideEnd(manager, &VignetteManager::SliderSaveVignetteStrength);
  return row;
}

}  // namespace tinsel
