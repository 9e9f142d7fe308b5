#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/text/font.h"
#include "platform/text/text_style.h"

namespace tinsel {

/// Whether a text is in one of the Latin fonts or in the one for all other scripts.
enum class FontSelectionMode { Latin = 0, NonLatin = 1 };

/// "r/g/b/a", with decimal points.
std::string ColorText(Color color);
/// Takes decimal points or commas. What does not parse is black.
Color ParseColorText(std::string_view text);

/// The name of a single style, or the number of a combination.
std::string_view StyleText(TextStyle style);
/// Any other text is `Normal`.
TextStyle ParseStyleText(std::string_view text);

/// What a text shows of what was typed: no white space around it, and no pictographs or broken characters.
std::string CleanTypedText(std::string_view typed);

/// Whether one of the fonts has a letter of the text, or the text has only digits, punctuation and the like.
bool IsFontSelectionAllowed(std::string_view text, std::initializer_list<Font> fonts);

/// The sizes that a text's box may have on a canvas.
class TextBoxBounds {
 public:
  explicit TextBoxBounds(Vec2 canvas);

  /// For a new text that would like to be so wide.
  Vec2 ForNewText(float width) const;
  /// While a text is typed, its box is as wide as may be and has room for each of its lines.
  Vec2 ForTyping(float lineHeight, int lines) const;
  /// Whether the handle may take a box from one size to another of the same proportions.
  bool Allows(Vec2 from, Vec2 to) const;

 private:
  Vec2 min, max;
};

}  // namespace tinsel
