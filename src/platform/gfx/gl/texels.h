#pragma once

#include <span>

#include "platform/core/bitmap.h"

// Texels are pixels as the GPU holds them, whatever the texture's format: RGBA, premultiplied. Neither function takes a
// block format.

namespace tinsel {

/// Fills `texels` from the bitmap, beginning at a row.
void ToTexels(const Bitmap& bitmap, int firstRow, std::span<Color32> texels);

/// Stores `texels` in the bitmap, beginning at a row.
void FromTexels(std::span<const Color32> texels, Bitmap& bitmap, int firstRow);

}  // namespace tinsel
