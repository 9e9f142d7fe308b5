#pragma once

#include <map>
#include <utility>

#include "canvas/flood_fill_effect_model.h"
#include "canvas/flood_fill_pattern_model.h"
#include "foundation/singleton.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// The pictures of gradients and patterns, each loaded when it is first asked for. All are grey; 0.5 changes nothing.
class FillGradientPatternBaseTextures : public Singleton<FillGradientPatternBaseTextures> {
 public:
  /// White for none.
  TexturePtr GetGradientTexture(FloodfillGradientType type);
  /// It repeats. Wood stands in for a type without a picture.
  SpritePtr GetPatternTexture(FloodFillPatternType patternType);
  /// A copy that is small enough not to shimmer when a tile is drawn so many pixels wide.
  TexturePtr GetPatternTile(FloodFillPatternType patternType, float pixelsWide);

 private:
  std::map<FloodfillGradientType, TexturePtr> gradients;
  std::map<FloodFillPatternType, SpritePtr> patterns;
  std::map<std::pair<FloodFillPatternType, int>, TexturePtr> tiles;
};

}  // namespace tinsel
