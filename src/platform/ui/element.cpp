/*
 * Works an effect into a draw state, finds its world bounds, and invalidates the layout whenever
 * an element is enabled or disabled.
 */
#include "platform/ui/element.h"

#include "platform/ui/layout.h"

namespace tinsel {

void DrawState::Apply(const Affine& local) {
  const Affine moved = toWorld * local;
  // Chosen so that the new `effect` times the object's unchanged transform gives `moved`;
  // descendants then inherit the same change.
  effect = moved * toWorld.Inverse() * effect;
  toWorld = moved;
}

Rect DrawState::WorldBounds() const {
  Corners corners = rect.GetCorners();
  for (Vec2& corner : corners) corner = toWorld * corner;
  return Rect::Around(corners);
}

void UiElement::OnEnable() { Layout::Invalidate(); }

void UiElement::OnDisable() { Layout::Invalidate(); }

}  // namespace tinsel
