#pragma once

#include <map>
#include <memory>
#include <utility>

#include "canvas/flood_fill_effect_model.h"
#include "canvas/flood_fill_pattern_model.h"
#include "foundation/singleton.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// The pictures of gradients and patterns, each loaded when it is first asked for. All are grey; 0.5 changes nothing.
/// A whole pattern is kept only while something else holds it: its smaller copies are kept, and made from it.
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
  std::map<FloodFillPatternType, std::weak_ptr<const Sprite>> patterns;
  /// Those of the whole patterns, so that a smaller copy that is there needs none loaded.
  std::map<FloodFillPatternType, Vec2i> sizes;
  std::map<std::pair<FloodFillPatternType, int>, TexturePtr> tiles;
};

}  // namespace tinsel
