/*
 * Builds the buttons, tiles and tabs from a few shared pieces. `DressAsRound` makes the discs,
 * `RaisedFace` the two-layered body of pills and cards, and `DressAsTile` the white tiles. The
 * public functions return the outer node, on which callers set clicks and layout, while icons and
 * labels may sit on an inner face. Selected states are hidden children drawn over the normal look,
 * so they repeat its icon or label.
 */
#include "scenes/widgets/buttons.h"

#include "scenes/widgets/text.h"

namespace tinsel {
namespace {

constexpr float kLargePressedScale = 0.97f;
constexpr float kTilePadding = 12;
constexpr float kCaptionHeight = 40;
constexpr float kTabInset = 4;

Node DressAsRound(Node node, Icon icon, theme::Tone tone) {
  node.Size(theme::kTouch).Disc(tone.face).Pressable(0.9f).Touchable(2);
  // Only an opaque disc gets a shadow; through a translucent one such as `kDark` the shadow would
  // show.
  if (tone.face.a == 1) node.Shadow(theme::kSoftShadow);
  IconGlyph(node, icon, tone.content);
  return node;
}

/// Makes `button` stand on a darker lip, and answers its face, which sinks onto the lip under the finger.
Node RaisedFace(Node button, Color color, Color lipColor, float radius, float lip) {
  button.Touchable().Add<Button>();
  // The lip is created before the face and so lies beneath it. It begins `lip` units lower and the
  // face ends `lip` units higher, so just a strip at the bottom shows.
  button.Child("Lip").Fill({0, lip, 0, 0}).Paint(lipColor, radius);
  const Node face = button.Child("Face").Fill({0, 0, 0, lip}).Paint(color, radius);
  auto& effect = face.Add<PressEffect>();
  // The effect moves the face but follows the `Button` on the outer node, so the touch area stays
  // put while the face sinks.
  effect.control = button.Get<Button>();
  // Moves down by exactly the height of the lip, which covers the visible strip.
  effect.offset = {0, -lip};
  effect.brightness = 0.96f;
  return face;
}

struct PillSize {
  float height, lip, icon, text;
};

Node Pill(Node button, Icon icon, std::string_view term, theme::Tone tone, PillSize size) {
  // A translucent face gets a clear lip, since a solid one would show through it. Otherwise the
  // lip is a darker shade of the face, with alpha set back to 1 after the multiplication.
  const Color lipColor = tone.face.a < 1 ? kClear : (tone.face * 0.76f).WithAlpha(1);
  const Node face = RaisedFace(button.Height(size.height), tone.face, lipColor, kFullyRound, size.lip);
  // Measures follow the pill's size: at height 76 with a 34-unit icon, the sides get 19 units and
  // the gap is 10.2. The face is 71 high, which leaves 59 inside the padding.
  face.Row(size.icon * 0.3f).Pad({size.height * 0.25f, 6});
  if (icon != Icon::None) IconGlyph(face, icon, tone.content, size.icon);
  if (!term.empty()) Text(face, "Label", term, {size.text, tone.content});
  return button;
}

}  // namespace

Node RoundButton(Node parent, std::string_view name, Icon icon, theme::Tone tone) {
  return DressAsRound(parent.Child(name), icon, tone);
}

Node RoundToggle(Node parent, std::string_view name, Icon icon) {
  const Node node = parent.Child(name);
  auto& toggle = node.Add<Toggle>();
  // Slightly larger, so that no pale fringe of the disc beneath shows.
  const Node selected = DressAsRound(node, icon, theme::kLight).Child("Selected").Fill(-0.75f).Hidden();
  // The accent disc covers the first icon, so it needs one of its own in the contrasting colour.
  IconGlyph(selected.Disc(theme::kAccent.face), icon, theme::kAccent.content);
  toggle.SetMark(selected);
  return node;
}

Node PillButton(Node parent, std::string_view name, Icon icon, std::string_view term, theme::Tone tone) {
  // The numbers are height, lip, icon and text size, in the order of `PillSize`.
  return Pill(parent.Child(name), icon, term, tone, {theme::kPillHeight, 5, 34, 26});
}

Node BigPillButton(Node parent, std::string_view name, Icon icon, std::string_view term, theme::Tone tone) {
  return Pill(parent.Child(name), icon, term, tone, {theme::kBigPillHeight, 7, 46, 35});
}

Node CardButton(Node parent, std::string_view name, Icon icon, std::string_view term, Color iconColor) {
  const Node button = parent.Child(name).Height(theme::kCardHeight);
  const Node face = RaisedFace(button, theme::kCream, kBlack.WithAlpha(0.2f), theme::kRadius, 4);
  // The face is 148 - 4 = 144 high and loses 22 to padding; icon and label take 54 + 48 = 102 of
  // the remaining 122.
  face.Column(0, Align::Center).Pad({12, 16, 12, 6});
  IconGlyph(face, icon, iconColor, 54);
  Text(face, "Label", term).Height(48);
  return button;
}

Node DressAsTile(Node tile) {
  tile.Paint(kWhite, theme::kRadius).Shadow(theme::kSoftShadow).Pressable(kLargePressedScale);
  // The padding is taken off the radius, 28 - 12 = 16, so that the picture's corners run parallel
  // to the tile's. The sprite is set later.
  tile.Child("Picture").Fill(kTilePadding).Picture(SpritePtr{}).Rounded(theme::kRadius - kTilePadding);
  return tile;
}

Node TileButton(Node parent, std::string_view name) { return DressAsTile(parent.Child(name)); }

Node CaptionedTileButton(Node parent, std::string_view name, std::string_view term) {
  const Node tile = TileButton(parent, name);
  // Raises the picture's lower edge by 36 units to make room for the caption.
  tile.Find("Picture").Inset({0, 0, 0, kCaptionHeight - 4});
  Text(tile, "Label", term).DockBottom(kCaptionHeight, 6).Inset({kTilePadding, 0});
  return tile;
}

Node TabPill(Node parent, std::string_view name, std::string_view term) {
  const Node node = parent.Child(name);
  const Insets padding{22, 12};
  // This label gives the tab its width, also while the selected pill lies over it.
  Text(node.Height(theme::kTouch).Row().Pad(padding).Pressable(), "Label", term);
  const Node selected = node.Child("Selected").Fill({0, kTabInset}).Paint(theme::kAccent.face, kFullyRound).Hidden();
  // The pill is inset by 4 above and below, so its padding is 12 - 4 = 8; its label then lies
  // exactly over the first and the word does not jump on selection.
  selected.Row().Pad({padding.left, padding.top - kTabInset});
  Text(selected, "Label", term, theme::kLabelText.In(theme::kAccent.content));
  return node;
}

Node SelectionRing(Node parent, float radius, Color color) {
  constexpr float kWidth = 4, kReach = 7;
  // The radius grows by the same 7 units as the ring's reach, which keeps the corners parallel:
  // around a tile of radius 28 it is 35.
  return parent.Child("Selected").Fill(-kReach).Ring(color, kWidth, radius + kReach).Hidden();
}

}  // namespace tinsel
