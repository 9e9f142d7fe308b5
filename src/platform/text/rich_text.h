#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_style.h"

namespace tinsel {

/// What the tags around a character make of it.
struct CharacterLook {
  static constexpr int kNoLink = -1;

  TextStyle style = TextStyle::Normal;
  /// Replaces the colour of the whole text; the two alphas are multiplied.
  std::optional<Color32> color;
  /// An index into `RichText::links`.
  int link = kNoLink;

  bool operator==(const CharacterLook&) const = default;
};

/// A text taken apart into its characters and the look of each.
struct RichText {
  std::u32string characters;
  std::vector<CharacterLook> looks;
  std::vector<std::string> links;
};

/// Reads <b>, <i>, <u>, <color=#RRGGBB> or <color=#RRGGBBAA>, <link=ID>, their closing tags, and <br>. A value may be
/// in double quotes. A tag that is never closed holds to the end; anything that is not one of these tags is text.
RichText ParseRichText(std::string_view text, TextStyle baseStyle = TextStyle::Normal);
/// Takes every character as it is, tags too.
RichText PlainRichText(std::string_view text, TextStyle baseStyle = TextStyle::Normal);

}  // namespace tinsel
