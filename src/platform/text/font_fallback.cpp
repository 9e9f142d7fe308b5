#include "platform/text/font_fallback.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace tinsel {
namespace {

UScriptCode ScriptOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(character, &status);
}

/// How many characters at the start of `text` had best share a font.
std::size_t RunLength(std::u32string_view text) {
  const UScriptCode script = ScriptOf(text.front());
  // A Latin word keeps the chosen font for all but the odd letter that it lacks.
  const bool takesWord = script != USCRIPT_LATIN && script != USCRIPT_COMMON;
  const auto end = std::find_if_not(text.begin() + 1, text.end(), [&](char32_t character) {
    return ScriptOf(character) == USCRIPT_INHERITED || (takesWord && ScriptOf(character) == script);
  });
  return end - text.begin();
}

std::optional<Font> FontThatDraws(std::u32string_view run, Font wanted) {
  const auto draws = [&](Font font) {
    return std::ranges::all_of(run, [&](char32_t character) {
      return font.HasCharacter(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    });
  };
  if (draws(wanted)) return wanted;
  if (draws(Font())) return Font();  // Its accented letters look more at home among playful ones.
  const auto found = std::ranges::find_if(Font::Fallbacks(), draws);
  return found == Font::Fallbacks().end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<Font> ChooseFonts(std::u32string_view text, Font wanted) {
  std::vector<Font> fonts;
  while (!text.empty()) {
    const std::u32string_view run = text.substr(0, RunLength(text));
    const std::optional<Font> shared = FontThatDraws(run, wanted);
    for (std::size_t i = 0; i < run.size(); ++i) {
      fonts.push_back(shared ? *shared : FontThatDraws(run.substr(i, 1), wanted).value_or(wanted));
    }
    text.remove_prefix(run.size());
  }
  return fonts;
}

}  // namespace tinsel
