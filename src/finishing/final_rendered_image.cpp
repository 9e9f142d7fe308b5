/*
 * Passes pictures on to the UI image, wrapping a texture in a sprite first.
 */
#include "finishing/final_rendered_image.h"

#include "platform/core/log.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/ui/image.h"

namespace tinsel {

void FinalRenderedImage::SetVisibility(bool enabled) const { finalImage->SetEnabled(enabled); }

void FinalRenderedImage::SetImage(const TexturePtr& texture) const {
  // The texture's size is read here, so taking the picture away goes through ClearImage instead.
  Log::Info("SetImage; W{0}/H{1}", texture->Width(), texture->Height());
  SetImage(Sprite::Create(texture));
}

void FinalRenderedImage::SetImage(SpritePtr sprite) const { finalImage->SetSprite(std::move(sprite)); }

}  // namespace tinsel
