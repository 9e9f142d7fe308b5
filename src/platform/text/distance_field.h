#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/text/glyph_outline.h"

namespace tinsel {

/// A field goes from 0 at this many texels outside its shape to 255 at as many inside.
inline constexpr float kFieldReach = 3;

/// A shape as the distance from each texel to its edge, from which a clean edge can be drawn at many sizes.
struct DistanceField {
  /// `Alpha8`; without pixels for an empty outline.
  Bitmap bitmap;
  /// The bitmap's bottom left corner, in the outline's units.
  Vec2 corner;
};

/// The field of an outline grown by `growth` on every side, one texel to a unit.
/// FreeType's own takes several times as long, and shows seams where the contours of a glyph overlap.
DistanceField MakeDistanceField(const GlyphOutline& outline, float growth);

}  // namespace tinsel
