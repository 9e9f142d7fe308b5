#pragma once

#include <optional>

#include "platform/core/geometry.h"

namespace tinsel {

/// Which part of an effect texture lies over the picture. The numbers are stored in saved work.
enum class CropType { BOTTOM_LEFT = 0, TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 3, CENTER = 4 };

/// The crop positions in turn; the first follows -1, which is none.
int GetNextCropTypeIndex(int last);

/// A part of a texture, in texture coordinates.
struct Tiling {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
};

/// A part with the picture's proportions: a texel to a pixel while that fits, and never so much of the texture that
/// the crop positions would look alike.
Vec2 TilingScale(Vec2 textureSize, Vec2 pictureSize);
/// Where a part of that scale starts; nothing for a number that is no crop position.
std::optional<Vec2> CropOffset(Vec2 scale, int crop);

}  // namespace tinsel
