/*
 * Loads the grey pictures behind gradients and patterns and keeps what is worth keeping. Gradients
 * stay loaded, whole patterns are held weakly, and GetPatternTile makes halved copies that stay,
 * using the recorded size to pick one without loading the whole picture.
 */
#include "canvas/fill_gradient_pattern_base_textures.h"

#include <stdexcept>

#include "platform/gfx/blit.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

namespace tinsel {

TexturePtr FillGradientPatternBaseTextures::GetGradientTexture(FloodfillGradientType type) {
  using enum FloodfillGradientType;
  static const std::map<FloodfillGradientType, std::string_view> kPaths{{radial, "Gradients/radial"},
                                                                        {diagonal, "Gradients/diagonal"},
                                                                        {ripple, "Gradients/ripple"},
                                                                        {metal, "Gradients/metal"}};
  TexturePtr& texture = gradients[type];
  if (!texture && kPaths.contains(type)) texture = LoadTexture(kPaths.at(type));
  // A type without a path, or whose picture fails to load, leaves its entry empty and gets white.
  return texture ? texture : Texture::White();
}

SpritePtr FillGradientPatternBaseTextures::GetPatternTexture(FloodFillPatternType patternType) {
  SpritePtr sprite = patterns[patternType].lock();
  if (sprite) return sprite;
  sprite = LoadSprite(fmt::format("Patterns/{}", NameOf(patternType)));
  if (!sprite) sprite = LoadSprite("Patterns/wood");
  if (!sprite) throw std::runtime_error("The pictures of the patterns are missing");
  sprite->texture->SetWrap(WrapMode::Repeat);
  patterns[patternType] = sprite;
  sizes[patternType] = sprite->texture->Size();
  return sprite;
}

TexturePtr FillGradientPatternBaseTextures::GetPatternTile(FloodFillPatternType patternType, float pixelsWide) {
  // Bilinear filtering copes with up to so many texels a pixel.
  constexpr float kMostShrink = 1.5f;

  if (!sizes.contains(patternType)) GetPatternTexture(patternType);
  const Vec2i wholeSize = sizes.at(patternType);
  // Halves until the width is at most 1.5 times the drawn width, or a side is down to one texel.
  // For 1024 texels drawn 300 wide the limit is 450, so 512 is still too wide and 256 is used.
  Vec2i size = wholeSize;
  while (size.x > kMostShrink * pixelsWide && std::min(size.x, size.y) > 1) size /= 2;
  if (size == wholeSize) return GetPatternTexture(patternType)->texture;

  // Width is enough of a key, since halving one whole size gives one height for each width.
  TexturePtr& tile = tiles[{patternType, size.x}];
  if (!tile) {
    tile = Texture::Create(size.x, size.y, TextureFormat::RGB24, {.wrap = WrapMode::Repeat});
    Blit(GetPatternTexture(patternType)->texture, tile);
  }
  return tile;
}

}  // namespace tinsel
