#pragma once

#include "platform/core/bitmap.h"

namespace tinsel {

/// An `RGBA32` picture of any size as `DXT1` blocks. Alpha is dropped.
Bitmap CompressBlocks(const Bitmap& picture);

/// The opaque `RGBA32` picture of `DXT1` blocks.
Bitmap DecompressBlocks(const Bitmap& blocks);

}  // namespace tinsel
