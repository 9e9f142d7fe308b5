#pragma once

#include <vector>

#include "platform/core/bitmap.h"

namespace tinsel {

/// Pixels as the GPU holds them, whatever the texture's format: RGBA, premultiplied.
using Texels = std::vector<Color32>;

Texels ToTexels(const Bitmap& bitmap);

/// `format` may not be a block format.
Bitmap FromTexels(std::span<const Color32> texels, int width, int height, TextureFormat format);

}  // namespace tinsel
