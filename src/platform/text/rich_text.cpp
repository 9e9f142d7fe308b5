/*
 * Takes a marked-up text apart into characters and a parallel list of looks. The parser walks the
 * text from the front: a known tag changes the running styles, colours and link, and anything else
 * is appended with the look they give at that moment. Characters and looks are added together, so
 * one index serves both.
 */
#include "platform/text/rich_text.h"

#include <charconv>
#include <utility>

#include "platform/text/unicode.h"

namespace tinsel {
namespace {

constexpr std::pair<std::string_view, TextStyle> kStyleTags[] = {
    {"b", TextStyle::Bold}, {"i", TextStyle::Italic}, {"u", TextStyle::Underline}};

/// The value of the tag `name=value` or `name="value"`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
  if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return std::nullopt;
  const std::string_view value = tag.substr(name.size() + 1);
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color32> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // The parse stops at the first character that is not a hex digit, so "#12G456" is refused. Eight
  // digits at most always fit the 32 bits.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Six digits get a full alpha: "#FF8000" becomes FF8000FF.
  const std::uint32_t rgba = text.size() == 7 ? value << 8 | 255 : value;
  return Color::Hex(rgba >> 8, (rgba & 255) / 255.f).ToColor32();
}

class Parser {
 public:
  explicit Parser(TextStyle baseStyle) : baseStyle(baseStyle) {}

  // Moves the result out, so a parser serves for one text only.
  RichText Parse(std::u32string_view rest) && {
    while (!rest.empty()) {
      // Stopping at the next '<' keeps a text full of them from being scanned over and over.
      const std::size_t end = rest.front() == '<' ? rest.find_first_of(U"<>", 1) : rest.npos;
      // In "a<b<i>" the first '<' meets another one before any '>' and is text, while the second
      // opens a tag. A tag that is refused has changed nothing; only its '<' is appended here, and
      // the rest is read on as text.
      if (end != rest.npos && rest[end] == '>' && ApplyTag(EncodeUtf8(rest.substr(1, end - 1)))) {
        rest.remove_prefix(end + 1);
      } else {
        Append(rest.front());
        rest.remove_prefix(1);
      }
    }
    return std::move(result);
  }

 private:
  void Append(char32_t character) {
    result.characters += character;
    result.looks.push_back({baseStyle | tagStyle, colors.empty() ? std::nullopt : std::optional(colors.back()), link});
  }

  /// Answers whether the tag is a known one.
  bool ApplyTag(std::string_view tag) {
    if (tag.starts_with('/')) return CloseTag(tag.substr(1));
    for (const auto& [name, style] : kStyleTags) {
      if (tag != name) continue;
      tagStyle = tagStyle | style;
      return true;
    }
    if (tag == "br") {
      Append('\n');
    } else if (const auto color = ParseColor(ValueOf(tag, "color").value_or(""))) {
      colors.push_back(*color);
    } else if (const auto id = ValueOf(tag, "link")) {
      // Taken before the entry is added, so it is the index of the new one. An ID that occurs
      // twice gets two entries.
      link = static_cast<int>(result.links.size());
      result.links.emplace_back(*id);
    } else {
      return false;
    }
    return true;
  }

  bool CloseTag(std::string_view tag) {
    for (const auto& [name, style] : kStyleTags) {
      if (tag != name) continue;
      // Styles are not counted, so one closing tag ends a style however often it was opened. The
      // base style is held apart and cannot be closed.
      tagStyle = TextStyle(int(tagStyle) & ~int(style));
      return true;
    }
    // Closing a colour brings back the one around it, but closing a link leaves none. A stray
    // closing tag of either kind is swallowed rather than shown.
    if (tag == "color" && !colors.empty()) colors.pop_back();
    if (tag == "link") link = CharacterLook::kNoLink;
    return tag == "color" || tag == "link";
  }

  TextStyle baseStyle;
  TextStyle tagStyle = TextStyle::Normal;
  std::vector<Color32> colors;
  int link = CharacterLook::kNoLink;
  RichText result;
};

}  // namespace

RichText ParseRichText(std::string_view text, TextStyle baseStyle) { return Parser(baseStyle).Parse(DecodeUtf8(text)); }

RichText PlainRichText(std::string_view text, TextStyle baseStyle) {
  RichText plain{.characters = DecodeUtf8(text)};
  plain.looks.assign(plain.characters.size(), {.style = baseStyle});
  return plain;
}

}  // namespace tinsel
