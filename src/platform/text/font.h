#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tinsel {

/// One of the fonts that the app ships with: a small value, to be copied. Its file is opened on first use.
/// What a font cannot draw comes from the fallback fonts, which cover Latin, Greek, Cyrillic, Arabic, Hebrew and
/// Chinese.
class Font {
 public:
  /// The font of the interface, "Quicksand".
  Font() = default;

  /// "Leckerli One", in which the app's name is written.
  static Font Title();
  /// "Material Icons". A character is one icon, filling a square of the font size.
  static Font Icons();
  /// "Noto Sans", the first of the fallbacks.
  static Font NonLatin();
  /// The Latin fonts that a user may choose from, the interface's first.
  static std::span<const Font> Latin();
  static std::span<const Font> Fallbacks();

  static std::optional<Font> Named(std::string_view name);

  /// Saved pictures store this name.
  std::string_view Name() const;

  /// Whether the font itself has a glyph for the character; the fallbacks do not count.
  bool HasCharacter(char32_t character) const;

  /// The font's file among the resources.
  std::string_view File() const;

  auto operator<=>(const Font&) const = default;

 private:
  explicit Font(int index) : index(index) {}

  int index = 0;
};

}  // namespace tinsel
