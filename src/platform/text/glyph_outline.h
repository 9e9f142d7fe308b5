#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/text/font.h"

namespace tinsel {

struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// Closed contours of short straight edges. Whatever they wind around is inside.
using GlyphOutline = std::vector<OutlineEdge>;

/// The outline of a glyph at `emSize` units an em, true to a few hundredths of a unit. Empty for a blank glyph.
GlyphOutline OutlineOfGlyph(Font font, std::uint32_t glyph, float emSize);

/// A circle about the origin.
GlyphOutline OutlineOfDot(float radius);

}  // namespace tinsel
