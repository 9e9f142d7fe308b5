/*
 * Keeps the table of fonts that a `Font` points into by its index. Lookups by name and the lists
 * by use read that table alone; only `HasCharacter` needs the font's file, which it reaches
 * through `FaceOf`.
 */
#include "platform/text/font.h"

#include <vector>

#include <freetype/freetype.h>

#include "platform/text/font_face.h"

namespace tinsel {
namespace {

enum class Use { Latin, Fallback, Icons };

// The order of the entries matters: a default `Font` is entry 0, `NonLatin` is the first with
// `Use::Fallback`, and fallbacks are tried in this order.
struct FontEntry {
  std::string_view name;
  std::string_view file;
  Use use;
};

// cmake/fonts.cmake copies these files.
constexpr FontEntry kFonts[] = {
    {"Quicksand", "Quicksand-Bold.ttf", Use::Latin},
    {"Leckerli One", "LeckerliOne-Regular.ttf", Use::Latin},
    {"Lobster", "lobster.otf", Use::Latin},
    {"Comic Neue", "ComicNeue-Bold.otf", Use::Latin},
    {"Dancing Script", "DancingScript-Bold.otf", Use::Latin},
    {"Cabin Sketch", "CabinSketch-Bold.ttf", Use::Latin},
    {"Kaushan Script", "KaushanScript-Regular.otf", Use::Latin},
    {"Comfortaa", "Comfortaa-Bold.ttf", Use::Latin},
    {"Noto Sans", "NotoSans-Bold.ttf", Use::Fallback},
    {"Noto Sans Arabic", "NotoSansArabic-Bold.ttf", Use::Fallback},
    {"Noto Sans Hebrew", "NotoSansHebrew-Bold.ttf", Use::Fallback},
    {"Droid Sans Fallback", "DroidSansFallbackFull.ttf", Use::Fallback},
    {"Material Icons", "MaterialIcons-Regular.ttf", Use::Icons},
};

std::vector<Font> FontsFor(Use use) {
  std::vector<Font> fonts;
  for (const FontEntry& entry : kFonts) {
    if (entry.use == use) fonts.push_back(*Font::Named(entry.name));
  }
  return fonts;
}

}  // namespace

// Dereferenced unchecked, here and in `Icons`, so both names must stay in the table.
Font Font::Title() { return *Named("Leckerli One"); }
Font Font::Icons() { return *Named("Material Icons"); }
Font Font::NonLatin() { return Fallbacks().front(); }

std::span<const Font> Font::Latin() {
  // Built on the first call and kept, so the returned span stays valid.
  static const std::vector<Font> fonts = FontsFor(Use::Latin);
  return fonts;
}

std::span<const Font> Font::Fallbacks() {
  static const std::vector<Font> fonts = FontsFor(Use::Fallback);
  return fonts;
}

// The match is exact, including case; an unknown name gives nothing.
std::optional<Font> Font::Named(std::string_view name) {
  for (int i = 0; i < std::ssize(kFonts); ++i) {
    if (kFonts[i].name == name) return Font(i);
  }
  return std::nullopt;
}

std::string_view Font::Name() const { return kFonts[index].name; }
std::string_view Font::File() const { return kFonts[index].file; }

// FreeType gives index 0 for a character without a glyph. The first call for a font opens its
// file, and throws if that fails.
bool Font::HasCharacter(char32_t character) const { return FT_Get_Char_Index(FaceOf(*this), character) != 0; }

}  // namespace tinsel
