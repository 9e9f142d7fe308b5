#pragma once

#include "platform/core/bitmap.h"

namespace tinsel {

/// In pixels.
constexpr int kBlockSide = 4;

/// An `RGBA32` or `RGB24` picture of any size as `DXT1` blocks. Alpha is dropped.
Bitmap CompressBlocks(const Bitmap& picture);

/// The opaque `RGBA32` picture of `DXT1` blocks.
Bitmap DecompressBlocks(const Bitmap& blocks);

/// Fills whole rows of `pixels`, from a `firstRow` at which blocks begin.
void DecompressRows(const Bitmap& blocks, int firstRow, std::span<Color32> pixels);

}  // namespace tinsel
