#pragma once

#include "canvas/fill/bit_plane.h"

namespace tinsel {

/// What the flood reads and writes. A pixel's index is x + y * width.
struct FloodPlanes {
  FloodPlanes() = default;
  explicit FloodPlanes(BitPlane lines)
      : boolProcessColor(std::move(lines)), fillCanvasColors(Size()), PixelForMarkingAreaAsColored(Size()) {}

  Vec2i Size() const { return boolProcessColor.Size(); }
  int IndexOf(Vec2i pixel) const { return pixel.x + pixel.y * Size().x; }
  Vec2i PixelAt(int index) const { return {index % Size().x, index / Size().x}; }
  bool isBorderPixel(Vec2i pixel) const { return pixel.x == 0 || pixel.x == Size().x - 1; }

  BitPlane boolProcessColor;              ///< Blocked: lines, and what has been filled.
  BitPlane fillCanvasColors;              ///< Filled since the caller last cleared it.
  BitPlane PixelForMarkingAreaAsColored;  ///< One pixel in each area that counts as coloured.
};

/// Fills the area around a free pixel and widens `box` to hold it. Answers the index of the last marked pixel that it
/// met, or 0. It slips through a diagonal gap at the end of a row's run; saved marks and area counts rely on exactly
/// that.
int calculateFillArea(FloodPlanes& planes, Vec2i start, PixelBox& box);

}  // namespace tinsel
