/*
 * Keeps stamps within a range of widths set by the canvas, pulls a size or angle that is nearly
 * right into place, and deals out the places for new stamps.
 */
#include "overlays/stamp_rules.h"

namespace tinsel {
namespace {

constexpr float MIN_STAMP_SIZE_SCREENWIDTH_PERCENTAGE = 0.2f;
constexpr float MAX_STAMP_SIZE_SCREENWIDTH_PERCENTAGE = 0.8f;
constexpr float StampClampSizeMaxDifference = 20;
constexpr float StampClampRotationMaxDifference = 5;

constexpr LengthBounds spawnGridEdges{0.2f, 0.8f};  ///< Of the screen's width.
constexpr float kGridCell = 0.1f;                   ///< Of the screen's height.
constexpr int kGridRows = 3;

}  // namespace

LengthBounds StampWidthBounds(float canvasWidth) {
  return {MIN_STAMP_SIZE_SCREENWIDTH_PERCENTAGE * canvasWidth, MAX_STAMP_SIZE_SCREENWIDTH_PERCENTAGE * canvasWidth};
}

Vec2 BoundedStampSize(Vec2 size, float canvasWidth) {
  const auto [min, max] = StampWidthBounds(canvasWidth);
  // One factor scales both axes: on a canvas 1000 wide, 100 by 50 becomes 200 by 100. The width
  // must not be 0.
  return size * (Clamp(size.x, min, max) / size.x);
}

Vec2 SnappedStampSize(Vec2 size, Vec2 lastSize) {
  return std::abs(lastSize.x - size.x) < StampClampSizeMaxDifference && lastSize.x > 0 ? lastSize : size;
}

float SnappedStampRotation(float degrees) {
  // 87 degrees rounds to 90, which is 3 away, and snaps; 84 stays as it is.
  const float rightAngle = std::round(degrees / 90) * 90;
  return std::abs(rightAngle - degrees) < StampClampRotationMaxDifference ? rightAngle : degrees;
}

Vec2 StampSpawnGrid::Next(Vec2i screen) {
  const float cell = kGridCell * screen.y;
  const float width = (spawnGridEdges.max - spawnGridEdges.min) * screen.x;
  // On a screen of 1200 by 2000 the cell is 200 and three columns fit in 720, with middles at 400,
  // 600 and 800; the tenth stamp starts over.
  const int columns = std::max(1, static_cast<int>(width / cell));
  const int column = stampSpawnIndex % columns, row = stampSpawnIndex / columns;
  stampSpawnIndex = (stampSpawnIndex + 1) % (columns * kGridRows);
  return {screen.x / 2.f + cell * (column + 0.5f - columns / 2.f), screen.y / 3 * 2 + cell * (1 - row)};
}

}  // namespace tinsel
