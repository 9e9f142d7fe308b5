#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tinsel {

enum class SpecificColorRow { top, middle, bottom };

/// A palette: three rows of colours, and the one that stands for them on its button.
class PrimaryColorModel : public Component {
 public:
  /// It is selected whenever its group is put on show.
  bool isDefault = false;
  Color baseColor;
  std::vector<Color> topRowOfColors, midRowOfColors, bottomRowOfColors;

  const std::vector<Color>& Row(SpecificColorRow row) const {
    return row == SpecificColorRow::top      ? topRowOfColors
           : row == SpecificColorRow::bottom ? bottomRowOfColors
                                             : midRowOfColors;
  }

  bool ContainsColor(Color checkColor) const {
    const auto holds = [&](const std::vector<Color>& row) { return std::ranges::count(row, checkColor) > 0; };
    return holds(topRowOfColors) || holds(midRowOfColors) || holds(bottomRowOfColors);
  }
};

/// The place of a colour cell in every palette, and its colour in the selected one.
struct SpecificColorButtonModel {
  SpecificColorRow Row = SpecificColorRow::middle;
  int Column = 0;
  /// It is selected along with a palette.
  bool IsDefault = false;
  Color MainColor;
};

}  // namespace tinsel
