/*
 * Turns characters into glyphs, paragraph by paragraph, and finds where lines may break. The text
 * is cut and cleaned first, then raqm shapes each stretch between line feeds, and the advances of
 * the glyphs are added up on the characters they stand for. Advances, breaks and looks share the
 * index of the character, so nothing after the cut may add or remove one.
 */
#include "platform/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <raqm.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "platform/core/per_run.h"
#include "platform/text/font_face.h"
#include "platform/text/font_fallback.h"

namespace tinsel {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

PerRun<std::unique_ptr<icu::BreakIterator>> lineBreaker;

float Ems(long faceUnits) { return static_cast<float>(faceUnits) / kFaceUnitsPerEm; }

/// Control characters would show as boxes, or split the paragraph behind our back.
char32_t Printable(char32_t character) {
  if (character == '\n') return character;
  if (character == '\t') return ' ';
  // ICU counts format characters among the controls, but joiners and direction marks steer the
  // shaping and must stay. The others are replaced one for one, which keeps the indices in step
  // with the looks.
  return u_iscntrl(character) && u_charType(character) != U_FORMAT_CHAR ? kZeroWidthSpace : character;
}

/// A letter that no font has shows as a box, so that its place is seen. A pictograph is better left out.
bool IsLeftOut(const raqm_glyph_t& glyph, char32_t character) { return glyph.index == 0 && !u_isalnum(character); }

Paragraph ShapeParagraph(const RichText& text, int begin, int end, Font font) {
  Paragraph paragraph{begin, end};
  // An empty line has no glyphs but remains a paragraph, so the layout still gives it its height.
  if (begin == end) return paragraph;

  const std::u32string_view characters = std::u32string_view(text.characters).substr(begin, end - begin);
  const std::vector<Font> fonts = ChooseFonts(characters, font);
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), reinterpret_cast<const std::uint32_t*>(characters.data()), characters.size());
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  // Each character gets a face of its own, so a fallback font can step in for a single one.
  for (std::size_t i = 0; i < fonts.size(); ++i) raqm_set_freetype_face_range(shaper.get(), FaceOf(fonts[i]), i, 1);
  if (!raqm_layout(shaper.get())) throw std::runtime_error("A text could not be shaped");

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    if (IsLeftOut(glyph, characters[glyph.cluster])) continue;
    // Clusters count from the start of the paragraph: cluster 3 in a paragraph that begins at 10
    // is character 13 of the text.
    ShapedGlyph shaped{fonts[glyph.cluster],
                       glyph.index,
                       begin + static_cast<int>(glyph.cluster),
                       Ems(glyph.x_advance),
                       {Ems(glyph.x_offset), Ems(glyph.y_offset)}};
    // The letter grows by 0.022 em on both sides, so it takes 0.044 more room and moves right by
    // half of that. A mark without an advance takes no room and must not push the next letter
    // away.
    if (shaped.advance > 0 && HasStyle(text.looks[shaped.character].style, TextStyle::Bold)) {
      shaped.advance += 2 * kBoldGrowth;
      shaped.offset.x += kBoldGrowth;
    }
    paragraph.glyphs.push_back(shaped);
  }
  return paragraph;
}

void MarkAllowedBreaks(ShapedText& text) {
  std::unique_ptr<icu::BreakIterator>& breaker = *lineBreaker;
  UErrorCode status = U_ZERO_ERROR;
  if (!breaker) breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  if (!breaker) throw std::runtime_error("The rules for breaking lines are missing");

  icu::UnicodeString units;
  for (const char32_t character : text.source.characters) units.append(static_cast<UChar32>(character));
  breaker->setText(units);
  int character = 0;
  // The end of the text is also reported as a break, but no character follows it, so it has no
  // place in `breaks`.
  for (int from = 0, to = breaker->next(); to != breaker->DONE && to < units.length();
       from = to, to = breaker->next()) {
    // ICU counts in UTF-16 units: an emoji beyond U+FFFF and a space are 3 units but 2 characters.
    character += units.countChar32(from, to - from);
    text.breaks[character] = ShapedText::Break::Allowed;
  }
}

}  // namespace

ShapedText Shape(RichText text, Font font) {
  const int length = std::min<std::size_t>(text.characters.size(), kMaxShownCharacters);
  ShapedText shaped;
  shaped.isCut = std::ssize(text.characters) > length;
  shaped.source = std::move(text);
  std::u32string& characters = shaped.source.characters;
  characters.resize(length);
  shaped.source.looks.resize(length);
  if (length == 0) return shaped;
  std::ranges::transform(characters, characters.begin(), Printable);

  const FT_Face face = FaceOf(font);
  shaped.ascent = static_cast<float>(face->ascender) / face->units_per_EM;
  // FreeType's descender is negative below the baseline, so subtracting it adds the depth.
  shaped.lineHeight = static_cast<float>(face->ascender - face->descender) / face->units_per_EM;

  shaped.advances.resize(length);
  shaped.breaks.resize(length, ShapedText::Break::Never);
  // Runs up to and including `length`, so a text that ends in a line feed gets a last, empty
  // paragraph.
  for (int begin = 0; begin <= length; begin = shaped.paragraphs.back().end + 1) {
    const int end = std::min<std::size_t>(characters.find('\n', begin), length);
    shaped.paragraphs.push_back(ShapeParagraph(shaped.source, begin, end, font));
    for (const ShapedGlyph& glyph : shaped.paragraphs.back().glyphs) {
      // Several glyphs can stand for one character, hence the sum. The later characters of a
      // ligature get no glyph, so they keep a zero advance and are not opened to forced breaks
      // here.
      shaped.advances[glyph.character] += glyph.advance;
      shaped.breaks[glyph.character] = ShapedText::Break::IfForced;
    }
  }
  // Must follow the loop, which would turn Allowed back into IfForced.
  MarkAllowedBreaks(shaped);
  return shaped;
}

}  // namespace tinsel
