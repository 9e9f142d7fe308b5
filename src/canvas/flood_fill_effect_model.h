#pragma once

#include <string>

namespace tinsel {

enum class FloodfillGradientType { none = 0, radial = 1, diagonal = 2, ripple = 3, metal = 4 };

/// How a fill is shaded: a gradient, and possibly a bevel or an outline along its edge.
struct FloodFillEffectModel {
  std::string Name;
  tinsel::FloodfillGradientType FloodfillGradientType = {};
  bool UseInverse = false;
  float GradientIntensity = 0;  ///< 0 for no gradient.
  float BevelWidth = 0;
  float BevelStrength = 0;     ///< 0 for no bevel; below 0 the area looks sunk.
  float OutlineIntensity = 0;  ///< 0 for no outline; below 0 it is dark.
  float OutlineWidth = 0;

  bool operator==(const FloodFillEffectModel&) const = default;
};

}  // namespace tinsel
