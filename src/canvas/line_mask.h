#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"

namespace tinsel {

/// One byte for each canvas pixel, bottom row first: 1 on a line of the page, else 0.
using LineMask = std::vector<std::uint8_t>;

/// A picture's pixel is part of a line when its alpha is above this.
inline constexpr std::uint8_t kLineAlphaThreshold = 150;

/// The lines of `picture` centred in a canvas of that size. What lies outside the canvas is left out.
LineMask MakeLineMask(const Bitmap& picture, Vec2i canvasSize);

}  // namespace tinsel
