/*
 * Computes canvas sizes in whole pixels: for fresh work from the picture and the viewport, for
 * saved work from its fill layer and the picture.
 */
#include "canvas/canvas_size.h"

namespace tinsel {
namespace {

constexpr float kMargin = 0.05f;
constexpr float kNewFormatFactor = 1.1f;
constexpr float kOldFormatPictureShare = 0.9f;
constexpr int kTolerance = 2;

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

Vec2i CeilToInt(Vec2 value) { return glm::ceil(value); }

glm::bvec2 NearlySame(Vec2i a, Vec2i b) { return glm::lessThanEqual(glm::abs(a - b), Vec2i(kTolerance)); }

}  // namespace

Vec2i CanvasSizeForNewWork(Vec2i picture, bool withMargin, Vec2 viewport) {
  Vec2i size = withMargin ? picture + 2 * CeilToInt(kMargin * Vec2(picture)) : picture;
  const float aspect = viewport.y / viewport.x;
  if (aspect * size.x < size.y) {
    size.x += 2 * CeilToInt((size.y / aspect - size.x) * 0.5f);
  } else {
    // Grown in pairs of pixels, so that the picture stays centred: 1100 x 1100 in a viewport twice
    // as high as wide becomes 1100 x 2200.
    size.y += 2 * CeilToInt((aspect * size.x - size.y) * 0.5f);
  }
  return size;
}

bool IsNewFormat(Vec2i fillLayer, Vec2i picture) {
  // One matching axis is enough, since growing to the viewport's proportions changes only the
  // other.
  return glm::any(NearlySame(fillLayer, CeilToInt(kNewFormatFactor * Vec2(picture))));
}

Vec2i CanvasSizeForOldFormat(Vec2i fillLayer, Vec2i picture) {
  const int tightAxis = float(picture.x) / picture.y > float(fillLayer.x) / fillLayer.y ? 0 : 1;
  const float scale = picture[tightAxis] / (kOldFormatPictureShare * fillLayer[tightAxis]);
  Vec2i size = scale * Vec2(fillLayer);
  // An odd difference gets one more pixel, for equal margins on both sides.
  size += (size - picture) & 1;
  return glm::all(NearlySame(size, fillLayer)) ? fillLayer : size;
}

}  // namespace tinsel
