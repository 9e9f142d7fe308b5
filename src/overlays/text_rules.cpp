/*
 * Turns a text's colour and style into strings and back, cleans what was typed, tells whether
 * given fonts suit a text, and limits the size of its box. The functions keep no state, and the
 * two parsers answer a default instead of failing, so a damaged string still gives a usable text.
 * The box limits are worked out once from the canvas, and the sizing methods then read only those.
 */
#include "overlays/text_rules.h"

#include <charconv>

#include <fmt/format.h>

#include "foundation/text_tools.h"
#include "platform/text/unicode.h"

namespace tinsel {
namespace {

constexpr float MIN_TEXT_SIZE_SCREENWIDTH_PERCENTAGE = 0.03f;
constexpr float MIN_TEXT_SIZE_SCREENHEIGHT_PERCENTAGE = 0.02f;
constexpr float MAX_TEXT_SIZE_SCREENWIDTH_PERCENTAGE = 0.8f;
constexpr float MAX_TEXT_SIZE_SCREENHEIGHT_PERCENTAGE = 0.75f;
constexpr float kNewBoxHeightToWidth = 0.4f;

/// By the value of the style.
constexpr std::string_view kStyleTexts[] = {"Normal", "Bold", "Italic", "3", "Underline", "5", "6", "7"};

/// These say nothing about the script of a text.
constexpr std::u32string_view specialCharacters = U" !¡\"#$€%&()*+,-./:;<=≠>?¿@[\\]^_{|}~`'—ˇ´°¨˝¸˙ˉ0123456789\n";
// Stops the build if an edit or a misread source encoding changes the number of characters.
static_assert(specialCharacters.size() == 57);

// The whole part must be a number: "0,5" gives 0.5 and "1.7" is clamped to 1, but "0.5x" and an
// empty part give nothing.
std::optional<float> ParseComponent(std::string text) {
  std::ranges::replace(text, ',', '.');
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also accepts "inf" and "nan", hence the test for a finite value.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return Clamp01(value);
}

// The selector is named apart because its category is a mark, not "So". Everything beyond 0xFFFF
// goes, whatever its category.
bool IsPictograph(char32_t character) {
  constexpr char32_t kEmojiSelector = 0xFE0F;
  return character > 0xFFFF || character == kEmojiSelector || GeneralCategory(character) == "So";
}

}  // namespace

std::string ColorText(Color color) {
  return fmt::format("{:.7G}/{:.7G}/{:.7G}/{:.7G}", color.r, color.g, color.b, color.a);
}

Color ParseColorText(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '/');
  // Parts after the fourth are ignored, while one bad part among the first four makes the whole
  // colour black.
  if (parts.size() < 4) return kBlack;
  const auto r = ParseComponent(parts[0]), g = ParseComponent(parts[1]), b = ParseComponent(parts[2]),
             a = ParseComponent(parts[3]);
  return r && g && b && a ? Color{*r, *g, *b, *a} : kBlack;
}

std::string_view StyleText(TextStyle style) { return kStyleTexts[static_cast<int>(style)]; }

TextStyle ParseStyleText(std::string_view text) {
  const auto found = std::ranges::find(kStyleTexts, text);
  // The place in the table is the style's value, so "Underline" gives 4 and the order of the table
  // must follow the enum.
  return found == std::end(kStyleTexts) ? TextStyle::Normal : TextStyle(found - kStyleTexts);
}

std::string CleanTypedText(std::string_view typed) {
  std::u32string characters = DecodeUtf8(typed);
  // Erasing comes before trimming, so that the space left at the end of "Hi 😀" goes too.
  std::erase_if(characters, IsPictograph);
  return Trimmed(EncodeUtf8(characters));
}

// One letter that any of the fonts has is enough, even if the others are missing. An empty text is
// allowed.
bool IsFontSelectionAllowed(std::string_view text, std::initializer_list<Font> fonts) {
  bool hasLetters = false;
  for (const char32_t character : DecodeUtf8(text)) {
    if (specialCharacters.find(character) != specialCharacters.npos) continue;
    if (std::ranges::any_of(fonts, [&](Font font) { return font.HasCharacter(character); })) return true;
    hasLetters = true;
  }
  return !hasLetters;
}

TextBoxBounds::TextBoxBounds(Vec2 canvas)
    : min(canvas * Vec2{MIN_TEXT_SIZE_SCREENWIDTH_PERCENTAGE, MIN_TEXT_SIZE_SCREENHEIGHT_PERCENTAGE}),
      max(canvas * Vec2{MAX_TEXT_SIZE_SCREENWIDTH_PERCENTAGE, MAX_TEXT_SIZE_SCREENHEIGHT_PERCENTAGE}) {}

Vec2 TextBoxBounds::ForNewText(float width) const {
  // The lower limit is the width at which the height reaches its minimum. On a canvas of 1000 by
  // 2000 the minimum height is 40, so a wish for 50 becomes 100 by 40, and one for 900 becomes 800
  // by 320.
  return Clamp(width, min.y / kNewBoxHeightToWidth, max.x) * Vec2{1, kNewBoxHeightToWidth};
}

Vec2 TextBoxBounds::ForTyping(float lineHeight, int lines) const {
  // No lines count as one, so an empty text keeps a box one line high.
  return {max.x, Clamp(lineHeight * lines, lineHeight, max.y)};
}

bool TextBoxBounds::Allows(Vec2 from, Vec2 to) const {
  // The long side meets the maximum first, and the short side the minimum.
  const int longSide = from.y <= from.x ? 0 : 1, shortSide = 1 - longSide;
  // A box already below the minimum may still grow: with a minimum height of 40, going from 60 by
  // 20 to 90 by 30 is allowed, but shrinking it is not.
  return to[longSide] <= max[longSide] && (to[shortSide] >= min[shortSide] || to[shortSide] >= from[shortSide]);
}

}  // namespace tinsel
