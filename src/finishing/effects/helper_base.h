#pragma once

#include <string_view>

#include "finishing/effects/tiling.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

/// What the helpers share that lay an effect texture over a picture.
class HelperBase : public Component {
 public:
  /// Answers the picture with the effect; the base has none.
  virtual TexturePtr Apply(const TexturePtr& originalTexture, const TexturePtr& adjustedTexture, std::string_view id,
                           int cropTypeIndex, float blendIntensity);
  /// Has `material` blend nothing, and hold no effect.
  static void DisableBlendOnMaterial(Material& material);

 protected:
  /// A number that is no crop position keeps the last offset.
  void CalcTiling(const Texture& effect, Vec2 pictureSize, int crop);
  /// Gives `material` the part `tiling` of the effect to blend in. Without an effect it blends nothing.
  void SetBlend(Material& material, const TexturePtr& effect, float intensity) const;

  Tiling tiling;
};

}  // namespace tinsel
