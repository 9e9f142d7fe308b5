#pragma once

#include <optional>
#include <string_view>

namespace tinsel {

class Transform;

/// Which of the two groups of colours a page starts with, and whether the other can be reached.
struct ColorSelectMethod {
  bool palettesFirst = true;
  bool canSwitch = true;

  /// "PaletteOnly", "PaletteRainbow", "RainbowPalette" or "RainbowOnly".
  static std::optional<ColorSelectMethod> Named(std::string_view name);
};

/// Shows eight of the group's palettes: those in the comma-separated `order` first, and then others as they come.
void ArrangePalettes(Transform& group, std::string_view order);

/// Makes the palette of that name the default if it is shown, and otherwise the group's fifth child.
void MarkDefaultPalette(Transform& group, std::string_view name);

}  // namespace tinsel
