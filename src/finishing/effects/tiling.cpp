#include "finishing/effects/tiling.h"

namespace tinsel {
namespace {

constexpr float MAX_PERCENTAGE_OF_TEXTURE_USED = 0.75f;

/// For each `CropType`: how much of the texture that is left over lies to the left and below.
constexpr Vec2 kCropPlaces[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0.5f}};
constexpr int kLastCrop = static_cast<int>(CropType::CENTER);

}  // namespace

int GetNextCropTypeIndex(int last) { return last < kLastCrop ? last + 1 : 0; }

Vec2 TilingScale(Vec2 textureSize, Vec2 pictureSize) {
  const Vec2 texelToPixel = pictureSize / textureSize;
  return texelToPixel * std::min(1.f, MAX_PERCENTAGE_OF_TEXTURE_USED / std::max(texelToPixel.x, texelToPixel.y));
}

std::optional<Vec2> CropOffset(Vec2 scale, int crop) {
  if (crop < 0 || crop > kLastCrop) return std::nullopt;
  return (1.f - scale) * kCropPlaces[crop];
}

}  // namespace tinsel
