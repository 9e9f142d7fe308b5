/*
 * Writes a work's swatches as text, reads them back in the same order, and builds the preference
 * key from the work's name.
 */
#include "colouring_ui/colours/color_history.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "foundation/text_tools.h"

namespace tinsel {

std::string ColorHistoryKey(std::string_view workName) { return fmt::format("{}-colorhystory2020", workName); }

std::string FormatColorHistory(std::span<const Color32> colors) {
  std::string text;
  for (Color32 c : colors)
    text += fmt::format("{}{:02X}{:02X}{:02X}{:02X}", text.empty() ? "" : ",", c.r, c.g, c.b, c.a);
  return text;
}

std::vector<Color32> ParseColorHistory(std::string_view text) {
  constexpr std::size_t kDigits = 8;
  std::vector<Color32> colors;
  for (const std::string& entry : Split(text, ',')) {
    std::uint32_t rgba = 0;
    const char* end = entry.data() + entry.size();
    // Eight hex digits just fill 32 bits, so the number cannot overflow. Parsing stops at the
    // first other character, so "FF00ZZFF" ends early and is skipped.
    if (entry.size() != kDigits || std::from_chars(entry.data(), end, rgba, 16).ptr != end) continue;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    // 0x11223344 gives red 0x11, green 0x22, blue 0x33 and alpha 0x44.
    const Color32 color{byte(24), byte(16), byte(8), byte(0)};
    if (std::ranges::count(colors, color) == 0) colors.push_back(color);
  }
  return colors;
}

}  // namespace tinsel
