#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/text/shaped_text.h"
#include "platform/text/text_style.h"

namespace tinsel {

struct PlacedGlyph {
  ShapedGlyph glyph;
  /// Where it starts on the baseline.
  Vec2 pen;
  /// As wide as its advance and as high as the line.
  Rect cell;
};

/// A text set in a box, in the box's units.
struct TextLayout {
  float fontSize = 0;
  /// As wide as the longest line and as high as all of them.
  Rect bounds;
  int lineCount = 0;
  /// Whether it reaches beyond the box, is broken within a word, or is cut short.
  bool overflows = false;
  /// Line by line, each from left to right.
  std::vector<PlacedGlyph> glyphs;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Rect& box);

/// The room that `text` takes at the format's largest size in a box of that width.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

}  // namespace tinsel
