#pragma once

#include <string_view>

namespace tinsel {

enum class FloodFillPatternType {
  none,
  bark,
  dirt,
  grass,
  bricks,
  behang,
  sparkle,
  sprinkle,
  hearts,
  spray,
  curvetile,
  metal_brushed,
  dots,
  floral,
  flowers,
  greek_floor_1,
  jungle,
  concrete,
  leaf_jungle_1,
  leaf_jungle_2,
  leaf_sharp,
  linnen,
  paper1,
  paper2,
  paper_crumble,
  wood,
  fishgrain,
  Fur2,
  Fur3,
  Leopard,
  DDD_Abstract,
  DDD_Cubes,
  DDD_Flowers1,
  DDD_Flowers2,
  DDD_Stars,
};

/// The name as it is written above, which is also that of the pattern's picture. Empty for an unknown value.
std::string_view NameOf(FloodFillPatternType type);

/// The texture that is worked into a fill.
struct FloodFillPatternModel {
  FloodFillPatternType patternType = FloodFillPatternType::none;
  float TilingNumberInScreenWidth = 0;   ///< How many tiles span the drawing.
  float Intensity = 0;                   ///< 0 or less for no pattern.
  bool OffsetSeamlessOverAreas = false;  ///< Aligned to the canvas; otherwise every fill gets a random offset.

  bool operator==(const FloodFillPatternModel&) const = default;
};

}  // namespace tinsel
