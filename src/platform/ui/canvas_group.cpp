/*
 * Narrows the inherited clip to the object's upright world bounds, so nested clips can only
 * shrink.
 */
#include "platform/ui/canvas_group.h"

namespace tinsel {

void RectClip::Affect(DrawState& state) const {
  const Rect own = state.WorldBounds();
  state.clip = state.clip ? state.clip->Intersection(own) : own;
}

}  // namespace tinsel
