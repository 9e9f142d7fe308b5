#pragma once

#include "platform/gfx/fwd.h"

namespace tinsel {

class TextureExtensions {
 public:
  /// Redraws a texture in place at a new size (at least 1 by 1), through `shader` or else unchanged.
  static void VantorShade(Texture& sourceTexture, int width, int height, ShaderPtr shader = nullptr,
                          bool hasMipMap = false);
};

}  // namespace tinsel
