#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"

namespace tinsel {

/// A depth of one texel as a byte. The shaders have the same number, in common/fill.glsl.
inline constexpr int kDepthPerTexel = 6;

/// The most that `reach` may be: its square still fits a byte.
inline constexpr int kMostEdgeReach = 15;

/// How far each texel lies from the nearest one that is 0 in `inside`, up to `reach`. Bevels and outlines follow it.
Bytes EdgeDepth(ByteView inside, Vec2i size, int reach);

}  // namespace tinsel
