#pragma once

#include <vector>

#include "platform/gfx/adjustments.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Makes sprites and textures, and lays textures over each other on the GPU.
class SpriteAndTextureHelper : public Component {
 public:
  /// Over the whole texture, with its pivot in the centre.
  static SpritePtr CreateSpiteFromTexture(TexturePtr texture);

  /// Point filtered and without mipmaps.
  static TexturePtr CreateNewTexture(int width, int height, bool hasAlpha);
  static TexturePtr CreateWhiteTexture(int width, int height);

  /// A new opaque texture of the first one's size, with the second laid over the first.
  TexturePtr CombineTextures(const TexturePtr& texture0, const TexturePtr& texture1);
  /// Likewise for each present texture in turn. Nothing for fewer than two; the first itself without the second.
  TexturePtr CombineTextures(const std::vector<TexturePtr>& textures);

 private:
  void LayOver(const TexturePtr& source, const TexturePtr& target, const TexturePtr& layer);

  ColorOverlay overlay{.blend = ColorOverlay::Blend::Watermark, .intensity = 1};
};

}  // namespace tinsel
