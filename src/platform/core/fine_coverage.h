#pragma once

#include <cstdint>
#include <span>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"

namespace tinsel {

/// How much of each pixel of a picture is covered by ink, held in `times` x `times` samples to a pixel, rows from the
/// bottom up. Whatever is drawn over it later lies over these samples, not over the picture that they shrink to: where
/// the soft edges of two lines share a pixel, the picture is then the same as if both had been drawn at once.
struct FineCoverage {
  /// Nothing covered, of a picture of this size.
  static FineCoverage Empty(Vec2i size, int times);

  bool IsEmpty() const { return samples.empty(); }
  /// The samples of the picture's rows from `row` up, `rows` of them.
  std::span<std::uint8_t> Rows(int row, int rows);

  /// The picture in black ink, each pixel as opaque as its samples cover it on the whole. `ARGB32` or `RGBA32`.
  Bitmap Ink(TextureFormat format) const;

  Vec2i size{};
  int times = 1;
  Bytes samples;
};

}  // namespace tinsel
