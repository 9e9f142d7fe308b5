/*
 * Marks the canvas pixels that lie on a line by testing the alpha of the centred picture,
 * converted to RGBA32 first if need be.
 */
#include "canvas/line_mask.h"

namespace tinsel {

LineMask MakeLineMask(const Bitmap& picture, Vec2i canvasSize) {
  if (picture.format != TextureFormat::RGBA32)
    return MakeLineMask(picture.Converted(TextureFormat::RGBA32), canvasSize);

  LineMask mask(std::size_t(canvasSize.x) * canvasSize.y);
  const Vec2i size{picture.width, picture.height};
  // Negative where the picture is larger: 120 pixels on a canvas of 100 give -10, so columns 10 to
  // 109 land on 0 to 99.
  const Vec2i margin = (canvasSize - size) / 2;
  const Vec2i first = glm::max(-margin, 0);
  const Vec2i end = glm::min(size, canvasSize - margin);
  for (int row = first.y; row < end.y; ++row) {
    const std::uint8_t* from = &picture.pixels[4 * (std::size_t(row) * size.x + first.x)];
    std::uint8_t* to = &mask[std::size_t(margin.y + row) * canvasSize.x + margin.x + first.x];
    for (int i = 0; i < end.x - first.x; ++i) to[i] = from[4 * i + 3] > kLineAlphaThreshold;
  }
  return mask;
}

}  // namespace tinsel
