#pragma once

#include "platform/gfx/batch.h"
#include "platform/ui/element.h"

namespace tinsel {

/// A rounded rectangle in the space of a `DrawState`.
struct Box {
  Rect rect;
  float radius = 0;
  float ring = 0;  ///< When above 0, only this much along the edge.
  float blur = 0;  ///< How far the edge fades to either side; 0 is a sharp, smooth edge.
  Color top = kWhite;
  Color bottom = kWhite;
  Rect uv{0, 0, 1, 1};
  std::optional<Rect> hidden;  ///< A part inside that will be covered and need not be drawn.
};

/// The material that shapes boxes, with or without a texture.
const MaterialPtr& BoxMaterial(bool textured);

/// Draws a box with a `BoxMaterial`, a copy of one, or another material whose shader takes `BoxCoverage` from
/// common/box.glsl. The inside of a large one drawn with a `BoxMaterial` itself goes to the plainest shader instead.
void DrawBox(Batch& batch, const DrawState& state, const Paint& paint, const Box& box);

/// Draws the box's rectangle as it is, with any material.
void DrawPlainBox(Batch& batch, const DrawState& state, const Paint& paint, const Box& box);

/// The largest upright rectangle that keeps `margin` away from a box's rounded edge.
Rect InsideOf(const Rect& rect, float radius, float margin);

}  // namespace tinsel
