/*
 * Tests the way from bytes to glyphs: UTF-8 is decoded, tags become looks and links, the
 * characters are shaped with a font, and the shaped text is laid out in a box. Shaped and LinesOf
 * chain these steps for the tests. The last two tests go below the layout, to the distance field
 * made from an outline and to the atlas pages, which live as long as something shares them.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/gfx/texture.h"
#include "platform/text/distance_field.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"
#include "platform/text/unicode.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using TextTest = EngineTest;

ShapedText Shaped(std::string_view text, Font font = {}) { return Shape(ParseRichText(text), font); }

/// Each line's characters from left to right.
std::vector<std::string> LinesOf(std::string_view text, float width) {
  const ShapedText shaped = Shaped(text);
  // Keyed by the height of the pen with the greatest first, so the top line comes first. Glyphs
  // are appended in layout order, which is what makes the tests sensitive to the order within a
  // line.
  std::map<float, std::string, std::greater<>> byHeight;
  for (const PlacedGlyph& placed : LayOutText(shaped, {20, 20}, {0, 0, width, 500}).glyphs) {
    byHeight[placed.pen.y] += EncodeUtf8(shaped.source.characters[placed.glyph.character]);
  }
  std::vector<std::string> lines;
  for (const auto& [y, line] : byHeight) lines.push_back(line);
  return lines;
}

TEST_F(TextTest, UnicodeHelpersCopeWithAnyBytes) {
  // The lone \xFF becomes one replacement character, and so do the two bytes of the sequence that
  // is cut off at the end.
  EXPECT_EQ(DecodeUtf8("é\xFF🎄\xE2\x82"), U"é\uFFFD🎄\uFFFD");
  // A surrogate and a value above 0x10FFFF cannot be encoded, so each is replaced as well.
  EXPECT_EQ(EncodeUtf8(std::u32string{0x1F384, 0xD800, 0x110000}), "🎄\uFFFD\uFFFD");
  EXPECT_EQ(Trimmed("\u00A0\n a b\u3000"), "a b");
  EXPECT_EQ(ToUpper("straße i"), "STRASSE I");
  EXPECT_EQ(ToUpper("i", "tr"), "İ");
  EXPECT_EQ(ToLower("ÉI"), "éi");
  EXPECT_EQ(GeneralCategory(U'❄'), "So");
}

TEST_F(TextTest, TagsStyleTheirCharactersAndAnythingElseIsText) {
  // The tags of c close in the order they opened, not nested, and <i> is never closed, so it lasts
  // to the end. Underline is the style passed in and stays under all of them. The alpha 80 is
  // hexadecimal, hence 128.
  const RichText text =
      ParseRichText(R"(a<b>b<color=#ff000080>c</b></color><link="x=1">d</link><i>e)", TextStyle::Underline);
  ASSERT_EQ(text.characters, U"abcde");
  const TextStyle bold = TextStyle::Underline | TextStyle::Bold;
  EXPECT_THAT(text.looks, ElementsAre(CharacterLook{TextStyle::Underline}, CharacterLook{bold},
                                      CharacterLook{bold, Color32{255, 0, 0, 128}},
                                      CharacterLook{TextStyle::Underline, std::nullopt, 0},
                                      CharacterLook{TextStyle::Underline | TextStyle::Italic}));
  EXPECT_THAT(text.links, ElementsAre("x=1"));

  for (const char* literal : {"I <3 you", "<blink>x</blink>", "<b", "<>", "<color=#12>", "<color=#gggggg>", "<link>"}) {
    EXPECT_EQ(EncodeUtf8(ParseRichText(literal).characters), literal);
  }
  // Closing tags with nothing to close vanish, the first "<" stays as text because a new tag
  // follows it, and <br> becomes a line break.
  EXPECT_EQ(ParseRichText("</color></b><<b>a<br>").characters, U"<a\n");
}

TEST_F(TextTest, EveryFontShowsEveryScriptWithoutBoxes) {
  std::vector<Font> fonts(Font::Latin().begin(), Font::Latin().end());
  fonts.push_back(Font::NonLatin());
  for (const Font font : fonts) {
    EXPECT_EQ(Font::Named(font.Name()), font);
    EXPECT_TRUE(font.HasCharacter('a'));
    // The font itself lacks this character, so its glyph in the text below must come from another
    // font.
    EXPECT_FALSE(font.HasCharacter(U'圣'));
    const ShapedText text = Shaped("Noël ğő Việt Ёлка Καλά عيد שָׁלוֹם 圣诞 🎄\r\t", font);
    EXPECT_GE(text.paragraphs.at(0).glyphs.size(), 30u);
    // Glyph 0 is the one a font shows for a character it lacks.
    for (const ShapedGlyph& glyph : text.paragraphs[0].glyphs)
      EXPECT_NE(glyph.id, 0u) << font.Name() << glyph.character;
  }
}

TEST_F(TextTest, ArabicIsJoinedAndRightToLeftLinesKeepTheirOrder) {
  const auto glyphs = Shaped("ببب").paragraphs.at(0).glyphs;
  std::map<int, float> widths;
  for (const ShapedGlyph& glyph : glyphs) widths[glyph.character] += glyph.advance;
  EXPECT_LT(widths[0] * 2, widths[2]);  // The form that starts a word is short, the one that ends it long.

  // The first letter makes the whole line run from right to left, while the number and the Latin
  // word keep their own direction.
  EXPECT_THAT(LinesOf("אבג 12 ab", 500), ElementsAre("ab 12 גבא"));
  // Words are assigned to lines in reading order before each line is reversed, so the first two
  // words stay on the first line.
  EXPECT_THAT(LinesOf("אבג דהו זחט", 85), ElementsAre("והד גבא", "טחז"));
}

TEST_F(TextTest, LinesBreakBetweenWordsAndOnlyIfNeedBeWithin) {
  EXPECT_THAT(LinesOf("one two  three\nsix", 90), ElementsAre("one two", "three", "six"));
  EXPECT_THAT(LinesOf("圣诞快乐", 45), ElementsAre("圣诞", "快乐"));
  // Even with no width at all, each line takes one character, so the layout still ends.
  EXPECT_THAT(LinesOf("mmm", 0), ElementsAre("m", "m", "m"));
  // The empty line counts, and so does the one after the last break: a, empty, b, empty.
  EXPECT_EQ(LayOutText(Shaped("a\n\nb\n"), {}, {}).lineCount, 4);

  const Rect box{0, 0, 90, 60};
  EXPECT_FALSE(LayOutText(Shaped("one two three"), {20, 20}, box).overflows);
  // Without wrapping the text stays on one line, which is wider than 90.
  EXPECT_TRUE(LayOutText(Shaped("one two three"), {20, 20, false}, box).overflows);
  EXPECT_TRUE(LayOutText(Shaped("a\nb\nc"), {20, 20}, box).overflows);
  EXPECT_TRUE(LayOutText(Shaped("Weihnachten"), {20, 20}, box).overflows);
  EXPECT_FALSE(LayOutText(Shaped("Weihnachten"), {10, 20}, box).overflows);
}

TEST_F(TextTest, AutoSizeFillsTheBoxAndFittingTheBoxToItChangesNothing) {
  for (const bool wrap : {false, true}) {
    const ShapedText text = Shaped("We wish you a merry\nChristmas", Font::Title());
    const TextFormat format{1, 2000, wrap};
    const TextLayout first = LayOutText(text, format, {0, 0, 333, 271});
    EXPECT_NEAR(std::max(first.bounds.width / 333, first.bounds.height / 271), 1, 1e-4);
    TextLayout again = first;
    // Each round uses the tight box of the last, so a small rounding loss would add up over 20
    // rounds into a smaller font or another line break.
    for (int i = 0; i < 20; ++i) again = LayOutText(text, format, again.bounds);
    EXPECT_NEAR(again.fontSize, first.fontSize, 1e-3);
    EXPECT_EQ(again.lineCount, first.lineCount);
    EXPECT_FALSE(again.overflows);
  }
}

TEST_F(TextTest, AHugePasteIsCutShort) {
  // Besides plain text these are unclosed tags, empty lines, marks with mixed directions, broken
  // bytes, and tags that outweigh their text: 17 bytes for each é.
  for (const std::string_view piece : {"x", "<", "\n", "a\u0301ع ", "\xF0", "<color=#123456>é"}) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += piece;
    const TextLayout layout = LayOutText(Shaped(text), {1, 100}, {0, 0, 500, 500});
    EXPECT_TRUE(layout.overflows);
    EXPECT_LE(layout.glyphs.size(), 2u * kMaxShownCharacters);
  }
}

TEST_F(TextTest, AFieldHasNoSeamWhereContoursOverlap) {
  GlyphOutline dots = OutlineOfDot(10);
  // The second dot is moved by 10, so its outline runs through the inside of the first; the texels
  // scanned below cross that overlap.
  for (const OutlineEdge& edge : OutlineOfDot(10)) dots.push_back({edge.from + Vec2{10, 0}, edge.to + Vec2{10, 0}});
  const DistanceField field = MakeDistanceField(dots, 0);
  const auto levelAt = [&](int x) { return field.bitmap.At(x - field.corner.x, -field.corner.y).a; };
  for (int x = -6; x < 16; ++x) EXPECT_EQ(levelAt(x), 255) << x;
  // The edge lies between these two texels, so what one lacks in coverage the other has.
  EXPECT_NEAR(levelAt(-11) + levelAt(-10), 255, 4);
}

// Before the atlas makes another page, it gives up those that no text shows any more; one that a text shows stays.
TEST_F(TextTest, TheAtlasGivesUpOnlyThePagesThatNoTextHolds) {
  int growth = 300;  // Each dot is a glyph of its own, about 200 texels wide.
  const auto nextGlyph = [&] { return FindGlyph({.resolution = 320, .growth = growth++}); };
  const AtlasGlyph shown = nextGlyph();
  // The first glyph stays in shown and keeps its page in use while more are requested, until one
  // lands on a second page.
  AtlasGlyph glyph = nextGlyph();
  while (glyph.page == shown.page) glyph = nextGlyph();
  const std::weak_ptr<Texture> unheld = glyph.page;
  // The exchange empties glyph, and with the end of this line the test no longer shares that page.
  // The raw pointer is only compared, never followed.
  const Texture* const unheldPage = std::exchange(glyph, {}).page.get();
  while (nextGlyph().page.get() == unheldPage) {
  }

  EXPECT_TRUE(unheld.expired()) << "a page that no text holds is kept";
  // The same resolution and growth as the first glyph, so it must be found where it was.
  const AtlasGlyph again = FindGlyph({.resolution = 320, .growth = 300});
  EXPECT_EQ(again.page, shown.page) << "a page that a text holds is given up";
  EXPECT_EQ(again.uv, shown.uv);
}

}  // namespace
}  // namespace tinsel
