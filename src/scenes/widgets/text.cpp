/*
 * Builds labels, icons and badges. `Text` and `PlainText` share `EmptyLabel`, which applies font,
 * colour and size range, and differ in whether they set a translation term or literal text.
 * `IconGlyph` hides the difference between icons from the font and the drawn eraser, and the two
 * badges wrap these pieces in a painted pill or disc.
 */
#include "scenes/widgets/text.h"

#include "platform/ui/label.h"
#include "scenes/widgets/eraser_glyph.h"

namespace tinsel {
namespace {

constexpr float kSmallestText = 0.35f;  ///< As a part of the full size.
constexpr float kBadgeHeight = 32;

Node EmptyLabel(Node parent, std::string_view name, const theme::Lettering& look) {
  const Node node = parent.Child(name);
  Label& label = node.Add<Label>();
  if (look.typeface == theme::Typeface::Script) label.SetFont(Font::Title());
  label.SetColor(look.color);
  // The label may shrink to 35 percent of its size before it runs out of room: a look of size 40
  // goes down to 14.
  label.SetAutoSize(look.size * kSmallestText, look.size);
  return node;
}

}  // namespace

Node Text(Node parent, std::string_view name, std::string_view term, const theme::Lettering& look) {
  const Node node = EmptyLabel(parent, name, look);
  // With an empty term the label is left without one, so that the caller can set its content
  // later.
  if (!term.empty()) node.Get<Label>().SetTerm(term);
  return node;
}

Node PlainText(Node parent, std::string_view name, std::string_view text, const theme::Lettering& look) {
  const Node node = EmptyLabel(parent, name, look);
  node.Get<Label>().SetText(text);
  return node;
}

Node IconGlyph(Node parent, Icon icon, Color color, float size) {
  const Node node = parent.Child("Icon").Size(size);
  if (icon == Icon::Eraser) {
    node.Add<EraserGlyph>();
  } else {
    Label& label = node.Add<Label>();
    // The values of `Icon` are the code points of their glyphs, hence the plain cast. `None` still
    // creates the label but leaves it empty.
    if (icon != Icon::None) label.SetIcon(static_cast<char32_t>(icon));
    label.SetAutoSize(size * kSmallestText, size);
  }
  // `EraserGlyph` and `Label` are both fetched through their base `Graphic`, so one call colours
  // either. Callers can recolour the icon in the same way.
  node.Get<Graphic>().SetColor(color);
  return node;
}

Node Badge(Node parent, std::string_view name, std::string_view term, theme::Tone tone) {
  const Node badge =
      parent.Child(name).Height(kBadgeHeight).FitWidth().Paint(tone.face, kFullyRound).Row().Pad({12, 2});
  Text(badge, "Label", term, theme::kSmallText.In(tone.content));
  return badge;
}

Node IconBadge(Node parent, std::string_view name, Icon icon, theme::Tone tone) {
  const Node badge = parent.Child(name).Size(40).Disc(tone.face).Shadow(theme::kSoftShadow);
  // A glyph of 26 in a disc of 40 leaves 7 around it.
  IconGlyph(badge, icon, tone.content, 26);
  return badge;
}

}  // namespace tinsel
