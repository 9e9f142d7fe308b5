#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

// Image adjustments on the GPU. Each replaces the picture of `target`, which may be the source, and which keeps its
// format and, unless it says otherwise, its size. To resize, see `Texture::Resize`.

namespace tinsel {

/// Grades the colours through `table`: a strip of square tiles, one for each step of blue from the left, with red along
/// x and green upwards within a tile. Without a table the colours stay.
void GradeColors(const TexturePtr& source, const TexturePtr& target, const TexturePtr& table);

struct ColorOverlay {
  enum class Blend {
    Watermark,    ///< Laid over the picture by its alpha.
    LinearLight,  ///< Lightens where it is above mid-grey and darkens where below; the picture's alpha stays.
  };
  enum class Channel { Red, Green, Blue, Alpha };

  TexturePtr texture;  ///< None is white.
  Vec2 scale{1, 1}, offset{0, 0};
  Color color = kWhite;
  Blend blend = Blend::Watermark;
  float intensity = 1;
  TexturePtr mask;  ///< Stretched over the picture; the overlay shows as far as its `maskChannel` is set.
  Channel maskChannel = Channel::Alpha;
};
void ApplyOverlay(const TexturePtr& source, const TexturePtr& target, const ColorOverlay& overlay);

/// Replaces the colours near `selected`. `threshold` is in percent of the distance from black to white.
void ReplaceColor(const TexturePtr& source, const TexturePtr& target, Color selected, Color replacement,
                  float threshold);

/// Cuts out `part`, given in texture coordinates. The target takes the size that the part has in the source.
void CropTexture(const TexturePtr& source, const TexturePtr& target, const Rect& part);

void FlipTexture(const TexturePtr& source, const TexturePtr& target, bool horizontally, bool vertically);

/// Turns anticlockwise. The target takes the size of the turned source.
void RotateTexture(const TexturePtr& source, const TexturePtr& target, int quarterTurns);

/// A Gaussian blur that reaches about `radius` texels, at most 32.
void BlurTexture(const TexturePtr& source, const TexturePtr& target, float radius);

void SharpenTexture(const TexturePtr& source, const TexturePtr& target, float amount);

}  // namespace tinsel
