/*
 * Converts between UTF-8 and code points, changes case and answers questions about characters, all
 * through ICU. Text goes through ICU's UTF-16 strings, which `FromUtf8` and `ToUtf8` build and
 * unpack on either side of a conversion. Trimming works on decoded code points, so that it can
 * look at whole characters from both ends.
 */
#include "platform/text/unicode.h"

#include <cstdint>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace tinsel {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

// The copy supplies the terminating null that `Locale` needs and a view need not have.
icu::Locale LocaleOf(std::string_view languageCode) { return icu::Locale(std::string(languageCode).c_str()); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  const icu::UnicodeString units = FromUtf8(text);
  std::u32string characters;
  // A character beyond U+FFFF takes two UTF-16 units, so `i` moves by whole code points: past such
  // a pair it goes from 0 to 2, and one character is added.
  for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
    characters += static_cast<char32_t>(units.char32At(i));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  return ToUtf8(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                              static_cast<std::int32_t>(characters.size())));
}

std::string_view GeneralCategory(char32_t character) {
  // ICU keeps these names in static storage, so the view outlives the call.
  return u_getPropertyValueName(UCHAR_GENERAL_CATEGORY, u_charType(character), U_SHORT_PROPERTY_NAME);
}

bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(character); }

std::string Trimmed(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::u32string_view rest = characters;
  while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
  return EncodeUtf8(rest);
}

std::string ToLower(std::string_view text, std::string_view languageCode) {
  return ToUtf8(FromUtf8(text).toLower(LocaleOf(languageCode)));
}

std::string ToUpper(std::string_view text, std::string_view languageCode) {
  return ToUtf8(FromUtf8(text).toUpper(LocaleOf(languageCode)));
}

}  // namespace tinsel
