#pragma once

#include "platform/core/geometry.h"

namespace tinsel {

/// Covers `extent` pixels of the bound framebuffer, from `corner` on, with the level that the texture reads from, as
/// its filters have it and without blending: a plain copy when the sizes agree, and with bilinear filtering the mean
/// of two by two texels when that level is twice as large. Its own program for this stays cheap to make, where the
/// driver's own copies and reductions take a software renderer far longer the first time in a process.
void CoverWithTexture(unsigned texture, Vec2i corner, Vec2i extent);

}  // namespace tinsel
