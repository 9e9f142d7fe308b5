#pragma once

#include "platform/core/color.h"

namespace tinsel {

/// Bits to be combined with `|`. The numbers are stored in saved files.
enum class TextStyle { Normal = 0, Bold = 1, Italic = 2, Underline = 4 };

constexpr TextStyle operator|(TextStyle a, TextStyle b) { return TextStyle(int(a) | int(b)); }
constexpr bool HasStyle(TextStyle style, TextStyle bit) { return (int(style) & int(bit)) != 0; }

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What is drawn besides the letters themselves. The default is nothing.
struct TextMaterial {
  /// How far the outline reaches beyond the letters, as a fraction of the font size; at most 0.25.
  float outlineWidth = 0;
  Color outlineColor = kWhite;

  bool operator==(const TextMaterial&) const = default;
};

/// How a text is fitted into its box.
struct TextFormat {
  /// The text takes the largest size between these at which it fits.
  float minSize = 24;
  float maxSize = 24;
  /// Whether lines that are too long for the box are broken.
  bool wrap = true;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// The distance between lines as a multiple of the font's own.
  float lineSpacing = 1;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace tinsel
