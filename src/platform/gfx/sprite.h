#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// A named part of a texture, one texel to a world unit.
struct Sprite {
  /// The texels at each side that keep their size when the sprite is drawn sliced.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  TexturePtr texture;
  std::string name;
  std::optional<Rect> part;  ///< In texels; without one, the whole texture at whatever size it has.
  Vec2 pivot{0.5f, 0.5f};
  Border border;

  /// A sprite over the whole of `texture`; none without a texture.
  static SpritePtr Create(TexturePtr texture, std::string name = {});

  Rect Texels() const;
  Vec2 Size() const { return Texels().Size(); }
  /// `Texels` in texture coordinates.
  Rect Uv() const;
};

/// The picture resource at `path`, shared with whoever else holds it; none if it is missing or does not decode.
/// Whoever wants to change the picture takes a `Texture::Copy`.
TexturePtr LoadTexture(std::string_view path);

/// A sprite over `LoadTexture(path)`, named by the last part of the path.
SpritePtr LoadSprite(std::string_view path);

/// Every picture in the resource folder `path`, in name order.
std::vector<SpritePtr> LoadSpriteSheet(std::string_view path);

}  // namespace tinsel
