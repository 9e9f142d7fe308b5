#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/font.h"
#include "platform/text/text_style.h"
#include "platform/ui/graphic.h"

namespace tinsel {

struct RichText;
struct ShapedText;
struct TextLayout;

/// A text or an icon in the rectangle of its object, in the graphic's colour. It starts centred and wrapping.
/// The text may hold the tags of `ParseRichText`. Every measure is up to date at once, in the rectangle's own units.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;

  /// The text with its tags. Setting it ends the binding to a term.
  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  /// The text without its tags.
  std::string ParsedText() const;
  /// Whether tags in the text are shown as the characters that they are, as in a field that shows what is typed.
  bool ShowsTags() const { return showsTags; }
  void SetShowsTags(bool value);

  /// Shows the translation of a term, and follows every change of language.
  void SetTerm(std::string_view value);
  const std::string& Term() const { return term; }

  /// Shows one character of the icon font.
  void SetIcon(char32_t icon);

  Font GetFont() const { return font; }
  void SetFont(Font value);

  TextStyle Style() const { return style; }
  void SetStyle(TextStyle value);

  void SetFontSize(float size) { SetAutoSize(size, size); }
  /// Lets the text take the largest size between the two at which it fits the rectangle.
  void SetAutoSize(float minSize, float maxSize);

  void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Middle);
  const TextFormat& Format() const { return format; }
  void SetFormat(const TextFormat& value);

  void SetTextMaterial(const TextMaterial& value);
  void SetOutlineWidth(float width) { SetTextMaterial({width, textMaterial.outlineColor}); }

  /// The width and height of the lines as they are shown. A rectangle of this size shows them unchanged.
  Vec2 RenderedValues() const;
  /// The room that the text needs at its largest size: unbroken, or with its lines broken at `width`.
  Vec2 PreferredValues() const;
  Vec2 PreferredValues(float width) const;

  /// Whether the text reaches beyond the rectangle, or had to be broken within a word, even at its smallest size.
  bool Overflows() const;

  /// The id of the link at a point of the world, if there is one.
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;

  void Draw(Batch& batch, const DrawState& state) override;
  std::optional<float> PreferredWidth() override { return PreferredValues().x; }
  std::optional<float> PreferredHeight(float width) override { return PreferredValues(width).y; }

 private:
  struct Cache;

  void Show(std::string_view value);
  RichText Read() const;
  void ShowTerm();
  void Reshape();
  const ShapedText& Shaped() const;
  const TextLayout& LaidOut() const;

  std::string text;
  std::string term;
  Font font;
  TextStyle style = TextStyle::Normal;
  bool showsTags = false;
  TextFormat format;
  TextMaterial textMaterial;
  std::unique_ptr<Cache> cache;
};

}  // namespace tinsel
