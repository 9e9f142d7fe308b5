/*
 * Holds the tiling through which the derived helpers hand their crop to a material; it must be set
 * before SetBlend copies it there.
 */
#include "finishing/effects/helper_base.h"

#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"

namespace tinsel {

TexturePtr HelperBase::Apply(const TexturePtr& originalTexture, const TexturePtr&, std::string_view, int, float) {
  return originalTexture;
}

void HelperBase::CalcTiling(const Texture& effect, Vec2 pictureSize, int crop) {
  tiling.scale = TilingScale(effect.Size(), pictureSize);
  // The scale comes first because the offset depends on it: a scale of 0.6 at TOP_RIGHT gives an
  // offset of 0.4 on both axes.
  tiling.offset = CropOffset(tiling.scale, crop).value_or(tiling.offset);
}

void HelperBase::DisableBlendOnMaterial(Material& material) {
  material.SetTexture("_BlendTexture", nullptr);
  material.SetFloat("_BlendIntensity", 0);
}

void HelperBase::SetBlend(Material& material, const TexturePtr& effect, float intensity) const {
  material.SetTexture("_BlendTexture", effect);
  material.SetFloat("_BlendIntensity", effect && std::isfinite(intensity) ? intensity : 0);
  material.SetTextureOffset("_BlendTexture", tiling.offset);
  material.SetTextureScale("_BlendTexture", tiling.scale);
}

}  // namespace tinsel
