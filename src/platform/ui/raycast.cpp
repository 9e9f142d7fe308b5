/*
 * Finds what lies under a point of the screen, and which objects there take input. Both searches
 * share one walk over the canvases that take touches, which brings the layout up to date first and
 * hands over the graphics from the bottom up. The hit test then turns its list around to put the
 * topmost first, while the list of controls keeps the walk's order. From a graphic, the way to its
 * listener leads up through the parents.
 */
#include "platform/ui/raycast.h"

#include <unordered_set>

#include "platform/scene/application.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"

namespace tinsel {
namespace {

/// Visits every graphic that takes touches, from the bottom up.
void VisitTargets(bool skipsClipped, auto&& visit) {
  Layout::ForceLayout();
  const CanvasWalk walk{.skipsClipped = skipsClipped, .visit = [&](Graphic& graphic, const DrawState& state) {
                          // A matrix with determinant 0, such as a scale of 0 gives, has no
                          // inverse to bring a screen point into the graphic's own space.
                          if (graphic.raycastTarget && state.takesTouches && state.toWorld.Determinant() != 0) {
                            visit(graphic, state);
                          }
                        }};
  for (const Renderer* renderer : Renderer::InDrawingOrder(kAllLayers)) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(renderer); canvas && canvas->takesTouches) walk.Over(*canvas);
  }
}

// Tests the object itself, then calls itself on the parent until there is none. One live listener
// of the given kinds is enough; a disabled one is passed over.
template <class... Listener>
SceneObject* NearestWith(SceneObject* object) {
  if (!object) return nullptr;
  for (const auto& component : object->Components()) {
    if ((LiveAs<Listener>(*component) || ...)) return object;
  }
  const Transform* parent = object->GetTransform().Parent();
  return parent ? NearestWith<Listener...>(&parent->Object()) : nullptr;
}

}  // namespace

std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint) {
  std::vector<Ref<SceneObject>> hits;
  VisitTargets(true, [&](const Graphic& graphic, const DrawState& state) {
    if (state.clip && !state.clip->Contains(screenPoint)) return;
    // Graphics of one object that are hit in a row count once. Only the last entry is compared, so
    // the object is listed again if another was hit in between.
    if (!hits.empty() && hits.back() == &graphic.Object()) return;
    if (graphic.Hits(graphic.GetTransform().InverseTransformPoint(screenPoint), state.rect)) {
      hits.emplace_back(graphic.Object());
    }
  });
  std::ranges::reverse(hits);
  return hits;
}

SceneObject* RaycastTop(Vec2 screenPoint) {
  const auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front().Get();
}

SceneObject* PointerListenerAbove(SceneObject* object) { return NearestWith<PointerListener>(object); }

SceneObject* ControlAt(Vec2 screenPoint) { return PointerListenerAbove(RaycastTop(screenPoint)); }

std::vector<ControlInfo> ActiveControls() {
  const Rect screen = Rect::Between({0, 0}, Screen::Size());
  std::vector<ControlInfo> controls;
  std::unordered_set<const SceneObject*> listed;
  VisitTargets(false, [&](const Graphic& graphic, const DrawState& state) {
    SceneObject* object = NearestWith<PointerListener, DragListener>(&graphic.Object());
    // The lowest graphic that leads to an object supplies its rectangles, and later ones are
    // skipped.
    if (!object || !listed.insert(object).second) return;
    if (const auto* control = object->Get<Control>(); control && !control->Interactable()) return;
    const Rect rect = graphic.GetTransform().WorldRect();
    const Rect visible = rect.Intersection(state.clip.value_or(screen)).Intersection(screen);
    controls.push_back({object, object->Name(), rect, visible.IsEmpty() ? Rect{} : visible});
  });
  return controls;
}

}  // namespace tinsel
