#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tinsel {

/// Nineteen colours as 0xRRGGBB, in rows that mostly run from pale to deep, and the one that stands for them.
struct Palette {
  const char* name;
  std::uint32_t base;
  std::array<std::uint32_t, 6> top;
  std::array<std::uint32_t, 7> middle;
  std::array<std::uint32_t, 6> bottom;
};

/// The column of the middle row that is selected along with a palette. It never holds white.
inline constexpr int kDefaultColumn = 1;

/// The palettes with a theme, which remote configuration orders by name.
std::span<const Palette> ThemePalettes();
/// The shades of each colour of the rainbow, and the greys.
std::span<const Palette> RainbowPalettes();

}  // namespace tinsel
