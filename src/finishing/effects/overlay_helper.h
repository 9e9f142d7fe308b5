#pragma once

#include "finishing/effects/helper_base.h"

namespace tinsel {

/// Lays the background effect over the colours.
class OverlayHelper : public HelperBase {
 public:
  MaterialPtr BackgroundBlend;

  /// An id without a texture leaves the picture as it is.
  void AddMaterialToTexture(const TexturePtr& picture, const TexturePtr& adjusted, std::string_view id, int crop,
                            float intensity);
};

}  // namespace tinsel
