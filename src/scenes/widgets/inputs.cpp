/*
 * Builds slider bars and the colour picker panel out of nodes. Both start from `BareSlider`, which
 * wires up the handle but leaves the track unpainted, and then find "Track" by its name to dress
 * it, so the part names must stay in step. `SliderBar` adds a fill, while the picker panel instead
 * hands its tracks, sliders, marker and preview to a `ColorPicker` that sits on the field.
 */
#include "scenes/widgets/inputs.h"

#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/ui/color_picker.h"

namespace tinsel {
namespace {

constexpr float kHandleSize = 44;
constexpr float kTrackHeight = 14;
constexpr float kColorTrackHeight = 30;

/// A slider with an unpainted "Track" and a "Handle" that stays within the slider at both ends.
Node BareSlider(Node parent, std::string_view name, float trackHeight) {
  const Node bar = parent.Child(name).Height(theme::kTouch).Touchable();
  auto& slider = bar.Add<Slider>();
  // The inset puts the centre of the track's round end under the centre of the handle at either
  // end of its travel. A track 14 high starts at (44 - 14) / 2 = 15 and its end has a radius of 7,
  // which gives 22, half of the handle. A track 30 high gives 7 + 15, again 22.
  bar.Child("Track").Height(trackHeight).Inset({(kHandleSize - trackHeight) / 2, 0});
  const Node handle = bar.Child("HandleArea").Fill({kHandleSize / 2, 0}).Child("Handle").Size(kHandleSize);
  slider.handle = handle.Disc(kWhite).Shadow({kBlack.WithAlpha(0.3f), 5, {0, -2}});
  auto& effect = handle.Add<PressEffect>();
  effect.control = slider;
  effect.scale = 1.12f;
  return bar;
}

/// A fill that is never narrower than it is high, so that its ends stay round.
Node FillOf(Node track, float height, Color color) {
  // The area is shortened by half the height at both ends and the fill reaches out by as much
  // again. With a height of 14, an empty fill is therefore 7 + 7 = 14 wide, a full circle.
  return track.Child("FillArea").Fill({height / 2, 0}).Child("Fill").Fill({-height / 2, 0}).Paint(color, kFullyRound);
}

/// Grey and white squares, which show how transparent the colour over them is.
SpritePtr Chequers(Vec2i count) {
  Bitmap bitmap = Bitmap::Filled(count.x, count.y, TextureFormat::RGB24, kWhite.ToColor32());
  for (int y = 0; y < count.y; ++y) {
    // Starting at `y % 2` shifts every other row by one: row 0 greys columns 0, 2, 4 and row 1
    // greys 1, 3, 5.
    for (int x = y % 2; x < count.x; x += 2) bitmap.Set(x, y, Color::Hex(0xd5d9db).ToColor32());
  }
  // One texel is one square, so point filtering is needed to keep the edges sharp when the tiny
  // bitmap is enlarged.
  return Sprite::Create(Texture::Create(std::move(bitmap), {.filter = FilterMode::Point}));
}

}  // namespace

Node SliderBar(Node parent, std::string_view name, float min, float max, Color color) {
  const Node bar = BareSlider(parent, name, kTrackHeight);
  auto& slider = bar.Get<Slider>();
  slider.fill = FillOf(bar.Find("Track").Paint(theme::kSand, kFullyRound), kTrackHeight, color);
  bar.Find("Handle").Child("Dot").Size(18).Disc(color);
  slider.SetRange(min, max);
  return bar;
}

Node ColorPickerPanel(Node parent, std::string_view name) {
  const Node panel = parent.Child(name).Column(theme::kGap);
  const Node field =
      panel.Child("Field").Height(300).Rounded(20).Border(theme::kInk.WithAlpha(0.12f), 1.5f).Touchable();
  auto& picker = field.Add<ColorPicker>();
  picker.field = field;
  picker.marker = field.Child("Marker").Size(40).Disc(kWhite).Border(kWhite, 5).Shadow({kBlack.WithAlpha(0.45f), 4});

  // Two touch heights make room for the two sliders stacked beside the swatch, as `BareSlider`
  // makes each of them one touch height tall.
  const Node row = panel.Child("Tracks").Height(2 * theme::kTouch).Row(theme::kSmallGap);
  const Node swatch = row.Child("Swatch").Size(84).Disc(kWhite).Shadow(theme::kSoftShadow);
  // The chequers are inset by 6 and the preview by 5, so the preview's disc reaches past their
  // rim.
  swatch.Child("Chequers").Fill(6).Disc(kWhite).Picture(Chequers({8, 8}));
  picker.preview = swatch.Child("Preview").Fill(5).Disc(kWhite);

  const Node sliders = row.Child("Sliders").Flex().Column();
  const Node hue = BareSlider(sliders, "Hue", kColorTrackHeight);
  picker.hueSlider = hue;
  picker.hueTrack = hue.Find("Track").Rounded(kFullyRound);
  const Node opacity = BareSlider(sliders, "Opacity", kColorTrackHeight);
  picker.alphaSlider = opacity;
  // `Cover` keeps the squares square and crops the surplus. On a track 30 high, 3 rows make
  // squares of 10, and 48 of them are enough for a width of 480; a wider track enlarges them. The
  // "Shade" on top is what the picker gets as its alpha track, so the chequers themselves stay as
  // they are.
  const Node chequers = opacity.Find("Track").Picture(Chequers({48, 3}), ImageFit::Cover).Rounded(kFullyRound);
  picker.alphaTrack = chequers.Child("Shade").Rounded(kFullyRound);
  return panel;
}

}  // namespace tinsel
