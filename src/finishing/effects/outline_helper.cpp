/*
 * Draws line art through the material of its style, and fits the background effect to line art
 * whose size may differ from that of the colours. The two methods are independent: only the second
 * touches the shared tiling.
 */
#include "finishing/effects/outline_helper.h"

#include "finishing/effects/effect_resources.h"
#include "foundation/vantor_tools_general.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"

namespace tinsel {

void OutlineHelper::ProcessOutlineTexture(const TexturePtr& lineArt, const TexturePtr& edited,
                                          OutlineEffectType style) const {
  using enum tinsel::OutlineEffectType;
  for (const auto& [itsStyle, material] :
       {std::pair{DEFAULT, blendOnly}, {FAT, thicken}, {SHADOW, shadow}, {BLUR, blur}}) {
    if (itsStyle == style) VantorToolsGeneral::ApplyMaterialToTexture(lineArt, edited, material);
  }
}

void OutlineHelper::AddBlendTextureToMaterial(Material& material, std::string_view id, int crop, float intensity,
                                              Vec2 outlineSize, Vec2 backgroundSize) {
  const TexturePtr effect = LoadEffectTexture(id);
  if (!effect) return DisableBlendOnMaterial(material);

  const Vec2 whole = TilingScale(effect->Size(), backgroundSize);
  // With a whole of 0.5, line art 800 wide on colours 1000 wide takes 0.4 of the texture.
  tiling.scale = whole * outlineSize / backgroundSize;
  // Half the difference centres the smaller part: at CENTER that is 0.25 + (0.5 - 0.4) / 2 = 0.3.
  if (const auto offset = CropOffset(whole, crop)) tiling.offset = *offset + (whole - tiling.scale) / 2.f;
  SetBlend(material, effect, intensity);
}

}  // namespace tinsel
