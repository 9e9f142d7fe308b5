/*
 * Creates textures and builds composites by drawing one layer after another into a single target.
 * Both CombineTextures overloads go through LayOver, which applies the shared overlay settings.
 */
#include "foundation/sprite_and_texture_helper.h"

#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

namespace tinsel {

SpritePtr SpriteAndTextureHelper::CreateSpiteFromTexture(TexturePtr texture) {
  return Sprite::Create(std::move(texture));
}

TexturePtr SpriteAndTextureHelper::CreateNewTexture(int width, int height, bool hasAlpha) {
  return Texture::Create(width, height, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                         {.filter = FilterMode::Point, .mipmaps = Mipmaps::Never});
}

TexturePtr SpriteAndTextureHelper::CreateWhiteTexture(int width, int height) {
  TexturePtr texture = Texture::Create(width, height);
  texture->Clear(kWhite);
  return texture;
}

TexturePtr SpriteAndTextureHelper::CombineTextures(const TexturePtr& texture0, const TexturePtr& texture1) {
  if (!texture0) return nullptr;
  TexturePtr combined = CreateNewTexture(texture0->Width(), texture0->Height(), false);
  LayOver(texture0, combined, texture1);
  // CreateNewTexture sets point filtering, so the composite is switched to smooth sampling here.
  combined->SetFilter(FilterMode::Bilinear);
  return combined;
}

TexturePtr SpriteAndTextureHelper::CombineTextures(const std::vector<TexturePtr>& textures) {
  if (textures.size() < 2) return nullptr;
  // This hands back the first texture itself, not a copy, and later entries are not looked at.
  if (!textures[1]) return textures[0];
  TexturePtr combined = CombineTextures(textures[0], textures[1]);
  // Without a first texture there is no composite, so the loop is skipped and the result is null.
  for (std::size_t i = 2; combined && i < textures.size(); ++i) {
    if (textures[i]) LayOver(combined, combined, textures[i]);
  }
  return combined;
}

void SpriteAndTextureHelper::LayOver(const TexturePtr& source, const TexturePtr& target, const TexturePtr& layer) {
  // Working on a copy keeps the layer out of the member's settings.
  ColorOverlay step = overlay;
  step.texture = layer;
  ApplyOverlay(source, target, step);
}

}  // namespace tinsel
