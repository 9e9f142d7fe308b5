/*
 * Draws the original picture with the masked effect into the caller's adjusted texture, which is
 * also the return value.
 */
#include "finishing/effects/masking_helper.h"

#include "finishing/effects/effect_resources.h"
#include "platform/gfx/adjustments.h"
#include "platform/gfx/texture.h"

namespace tinsel {

TexturePtr MaskingHelper::Apply(const TexturePtr& originalTexture, const TexturePtr& adjustedTexture,
                                std::string_view id, int cropTypeIndex, float) {
  const TexturePtr effect = LoadEffectTexture(id);
  // Without an effect the old tiling stays, which does not show because the intensity is then 0.
  if (effect) CalcTiling(*effect, originalTexture->Size(), cropTypeIndex);
  ApplyOverlay(originalTexture, adjustedTexture,
               {.texture = effect,
                .scale = tiling.scale,
                .offset = tiling.offset,
                .blend = ColorOverlay::Blend::LinearLight,
                .intensity = effect ? 1.f : 0.f,
                .mask = originalTexture,
                .maskChannel = ColorOverlay::Channel::Alpha});
  adjustedTexture->SetFilter(FilterMode::Bilinear);
  return adjustedTexture;
}

}  // namespace tinsel
