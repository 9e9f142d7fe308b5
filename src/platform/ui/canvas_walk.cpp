/*
 * Walks the tree of a canvas depth first and hands each enabled graphic to `visit` together with
 * its state. `Over` first collects what the ancestors pass down, then `Descend` handles an
 * object's elements, its graphics and its children, in that order. The state is passed by value,
 * so changes reach descendants but not siblings.
 */
#include "platform/ui/canvas_walk.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace tinsel {
namespace {

void MoveTo(DrawState& state, const Transform& transform) {
  // The transform's own matrix knows nothing of effects such as a press, so these travel
  // separately in `effect` and are put in front again for each object.
  state.toWorld = state.effect * transform.LocalToWorld();
  state.rect = transform.LocalRect();
}

void ApplyElements(DrawState& state, const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (const auto* element = dynamic_cast<UiElement*>(component.get()); element && element->Enabled()) {
      element->Affect(state);
    }
  }
}

void Inherit(DrawState& state, const Transform* ancestor) {
  if (!ancestor) return;
  // The root comes first, because each ancestor's elements build on the state left by those above
  // it.
  Inherit(state, ancestor->Parent());
  MoveTo(state, *ancestor);
  ApplyElements(state, ancestor->Object());
}

/// Children may stick out of their parent, though not by more than its own size.
bool IsFarOutsideClip(const DrawState& state) {
  if (!state.clip || state.rect.IsEmpty()) return false;
  const Rect bounds = state.WorldBounds();
  // Bounds of 100 by 20 grow by 100 on each side. Whatever is still clear of the clip is skipped
  // with its whole subtree.
  return !bounds.Grown(std::max(bounds.width, bounds.height)).Overlaps(*state.clip);
}

void Descend(const CanvasWalk& walk, const Canvas& owner, const SceneObject& object, DrawState state) {
  MoveTo(state, object.GetTransform());
  if (walk.skipsClipped && IsFarOutsideClip(state)) return;
  const Canvas* canvas = object.Get<Canvas>();
  // Another canvas ends the descent here, along with all below it, unless it is enabled and drawn
  // in place.
  if (canvas && canvas != &owner && !(canvas->drawnInPlace && canvas->Enabled())) return;
  if (canvas) state.takesTouches &= canvas->takesTouches;
  // This must precede the visits, so that an object's own fade, clip or effect also holds for its
  // own graphics.
  ApplyElements(state, object);

  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled()) {
      walk.visit(*graphic, state);
    }
  }
  for (const Transform* child : object.GetTransform().Children()) {
    if (child->Object().ActiveSelf()) Descend(walk, owner, child->Object(), state);
  }
}

}  // namespace

void CanvasWalk::Over(const Canvas& canvas) const {
  DrawState state;
  state.pixelsPerWorldUnit = pixelsPerWorldUnit;
  Inherit(state, canvas.GetTransform().Parent());
  Descend(*this, canvas, canvas.Object(), state);
}

}  // namespace tinsel
