#pragma once

#include <vector>

#include "platform/gfx/sprite_renderer.h"

namespace tinsel {

/// Shows only the patches of its sprite that hold something, and tells its material how sharp to cut the edge.
class FillRenderer : public SpriteRenderer {
 public:
  /// In texels. Set them before the sprite.
  std::vector<Rect> patches;
  /// The opacity of the colour that is baked into the sprite, so that only the area's edge is cut sharp.
  float opacity = 1;

  void Draw(Batch& batch) override;
};

}  // namespace tinsel
