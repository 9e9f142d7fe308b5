#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/text/font.h"
#include "platform/text/rich_text.h"

namespace tinsel {

/// No more of a text than this is shown, which bounds the work that a huge paste can cause.
inline constexpr int kMaxShownCharacters = 2000;

/// Bold letters are the font's own, grown by this many ems on every side.
inline constexpr float kBoldGrowth = 0.022f;

struct ShapedGlyph {
  Font font;
  std::uint32_t id = 0;
  /// The first of the characters that it stands for.
  int character = 0;
  float advance = 0;
  Vec2 offset;
};

/// The characters from `begin` up to a line feed or the end of the text.
struct Paragraph {
  int begin = 0;
  int end = 0;
  /// From left to right.
  std::vector<ShapedGlyph> glyphs;
};

/// A text turned into glyphs, not yet broken into lines. Lengths are in ems, so it serves at every size.
struct ShapedText {
  /// What a line can do just before a character.
  enum class Break : std::uint8_t { Never, IfForced, Allowed };

  RichText source;
  /// Whether there was more than `kMaxShownCharacters`.
  bool isCut = false;
  /// None for an empty text.
  std::vector<Paragraph> paragraphs;

  /// For each character.
  std::vector<float> advances;
  std::vector<Break> breaks;

  float ascent = 0;
  float lineHeight = 0;
};

/// Joins, kerns and orders the characters, right to left where their script is.
ShapedText Shape(RichText text, Font font);

}  // namespace tinsel
