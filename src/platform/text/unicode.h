#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 throughout. Nothing here trusts them to be well formed.

namespace tinsel {

/// The code points of `text`; whatever is ill-formed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A surrogate or a value beyond Unicode becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view characters);
inline std::string EncodeUtf8(char32_t character) { return EncodeUtf8({&character, 1}); }

/// The two letters of a character's general category, such as "Lu" or "So".
std::string_view GeneralCategory(char32_t character);

bool IsWhiteSpace(char32_t character);

/// `text` without white space at either end.
std::string Trimmed(std::string_view text);

/// Changes case by the rules of the language with that code, or by those of no language in particular.
std::string ToLower(std::string_view text, std::string_view languageCode = {});
std::string ToUpper(std::string_view text, std::string_view languageCode = {});

}  // namespace tinsel
