/*
 * Blends the effect into the colours by setting up the BackgroundBlend material and then drawing
 * the picture through it.
 */
#include "finishing/effects/overlay_helper.h"

#include "finishing/effects/effect_resources.h"
#include "foundation/vantor_tools_general.h"
#include "platform/gfx/texture.h"

namespace tinsel {

void OverlayHelper::AddMaterialToTexture(const TexturePtr& picture, const TexturePtr& adjusted, std::string_view id,
                                         int crop, float intensity) {
  const TexturePtr effect = LoadEffectTexture(id);
  if (effect) CalcTiling(*effect, picture->Size(), crop);
  // Needed on every call, even without an effect, since the material keeps its last values.
  SetBlend(*BackgroundBlend, effect, intensity);
  VantorToolsGeneral::ApplyMaterialToTexture(picture, adjusted, BackgroundBlend);
}

}  // namespace tinsel
