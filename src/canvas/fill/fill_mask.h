#pragma once

#include <vector>

#include "canvas/fill/bit_plane.h"
#include "platform/core/bitmap.h"

namespace tinsel {

/// An area whose grown box is this wide and high is held at half resolution.
inline constexpr int MIN_FILL_AREA_SIZE_FOR_RESIZING = 400;

/// Where the texture of a fill lies on the canvas.
struct FillFrame {
  Vec2i corner{0, 0};    ///< The canvas pixel at its bottom left.
  Vec2i size{0, 0};      ///< In texels.
  int resizeFactor = 1;  ///< Canvas pixels to a texel, each way.

  /// For an area with that box, with room to reach under its lines.
  static FillFrame Around(const PixelBox& box, Vec2i canvasSize);

  /// The canvas pixels under it. At half resolution they may end one beyond the canvas.
  PixelBox Pixels() const { return {corner, corner + size * resizeFactor - 1}; }
  Vec2 Centre() const { return Vec2(corner) + Vec2(size * resizeFactor) / 2.f; }
};

/// The shape of a fill, ready to be painted.
struct FillMask {
  FillFrame frame;
  /// Alpha is the share of each texel that is painted, and the edge runs where it passes a half. The grey is the depth
  /// within the area (see edge_depth.h).
  Bitmap texels;
  /// Rectangles of texels that hold all that is painted, and little else.
  std::vector<Rect> patches;
  /// The pixels of the frame at which a tap means this fill.
  BitPlane owned;
};

/// The mask of an area, which reaches under the lines round it but not beyond them. Both planes are the whole canvas.
FillMask MakeFillMask(const BitPlane& area, const PixelBox& box, const BitPlane& lines);

/// The texels of a disc's mask, for examples of a fill.
Bitmap MakeDiscMask(int side);

}  // namespace tinsel
