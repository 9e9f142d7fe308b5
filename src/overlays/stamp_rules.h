#pragma once

#include "overlays/overlay_geometry.h"

namespace tinsel {

/// How wide a stamp may be on a canvas of that width.
LengthBounds StampWidthBounds(float canvasWidth);
/// The nearest size of the same proportions whose width is within those bounds.
Vec2 BoundedStampSize(Vec2 size, float canvasWidth);

/// A stamp that is let go takes the size of the one before it, and a right angle, when it is close to them.
Vec2 SnappedStampSize(Vec2 size, Vec2 lastSize);
float SnappedStampRotation(float degrees);

/// The places at which tapped stamps appear, one after the other: three rows in the upper half of the screen.
class StampSpawnGrid {
 public:
  /// In screen pixels.
  Vec2 Next(Vec2i screen);

 private:
  int stampSpawnIndex = 0;
};

}  // namespace tinsel
