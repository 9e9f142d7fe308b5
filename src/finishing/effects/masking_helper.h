#pragma once

#include "finishing/effects/helper_base.h"

namespace tinsel {

/// Lays an effect, at full strength, over only the opaque parts of a picture.
class MaskingHelper : public HelperBase {
 public:
  TexturePtr Apply(const TexturePtr& originalTexture, const TexturePtr& adjustedTexture, std::string_view id,
                   int cropTypeIndex, float blendIntensity) override;
};

}  // namespace tinsel
