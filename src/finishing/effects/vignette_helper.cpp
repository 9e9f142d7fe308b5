/*
 * Reads the texture, colour and scale from the preview at the moment of the call, so the result
 * follows its current state.
 */
#include "finishing/effects/vignette_helper.h"

#include "platform/gfx/adjustments.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace tinsel {

void VignetteHelper::Apply(const TexturePtr& source, const TexturePtr& finalTexture) const {
  const Image& vignetteImage = *Object().Get<Image>();
  // At a scale of 2, shown is 0.5 and the offset 0.25: the middle half of the vignette covers the
  // picture. Only x is read, so it stands for both axes.
  const Vec2 shown{1 / GetTransform().LocalScale().x};
  ApplyOverlay(source, finalTexture,
               {.texture = vignetteImage.GetTexture(),
                .scale = shown,
                .offset = (1.f - shown) / 2.f,
                .color = vignetteImage.GetColor(),
                .blend = ColorOverlay::Blend::Watermark});
}

void VignetteHelper::SetVisibility(bool enabled) const { Object().Get<Image>()->SetEnabled(enabled); }

}  // namespace tinsel
