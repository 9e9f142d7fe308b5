/*
 * Works out whether and how a finger can get at a control. A control is reachable when a touch at
 * one of several points would go to it, or when swiping the list around it would bring it closer.
 * The swipe is only planned here; the driver carries it out and asks again until none is left.
 */
#include "drive/reach.h"

#include <fmt/core.h>

#include "platform/scene/application.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_input.h"

namespace tinsel {
namespace {

std::vector<ControlInfo> ControlsNamed(std::string_view name) {
  std::vector<ControlInfo> controls = ActiveControls();
  std::erase_if(controls, [&](const ControlInfo& control) { return control.name != name; });
  // Puts the controls listed last in front, so they are preferred in the search and in the error
  // text.
  std::ranges::reverse(controls);
  return controls;
}

}  // namespace

std::optional<Vec2> TouchPoint(const ControlInfo& control) {
  if (control.visibleRect.IsEmpty()) return std::nullopt;
  // Tries the middle first, then the quarters, then close to the edges, up to 25 points in all, so
  // a partly covered control is still found.
  constexpr float kAcross[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
  for (const float y : kAcross) {
    for (const float x : kAcross) {
      const Vec2 point = control.visibleRect.Min() + control.visibleRect.Size() * Vec2{x, y};
      if (control.object == ControlAt(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<ControlInfo> FindReachable(std::string_view name) {
  const auto controls = ControlsNamed(name);
  for (const ControlInfo& control : controls) {
    if (TouchPoint(control)) return control;
  }
  // A second round, so that a control that can be touched now wins over one that must be scrolled
  // to first.
  for (const ControlInfo& control : controls) {
    if (SwipeTowards(*control.object)) return control;
  }
  return std::nullopt;
}

std::string WhyUnreachable(std::string_view name) {
  const auto controls = ControlsNamed(name);
  if (controls.empty()) return fmt::format("there is no control named {}", name);
  const Rect& inView = controls.front().visibleRect;
  const SceneObject* cover = inView.IsEmpty() ? nullptr : RaycastTop(inView.Center());
  return cover ? fmt::format("{} is covered by {}", name, cover->Path()) : fmt::format("{} is out of view", name);
}

std::optional<Swipe> SwipeTowards(const SceneObject& control) {
  const ScrollView* list = ScrollView::Around(control);
  if (!list || !list->CanScroll()) return std::nullopt;
  const Rect view = list->GetTransform().WorldRect().Intersection(Rect::Between({0, 0}, Screen::Size()));
  if (view.IsEmpty()) return std::nullopt;

  const int axis = list->axis == Axis::Horizontal ? 0 : 1;
  const Rect rect = control.GetTransform().WorldRect();
  const float offCentre = view.Center()[axis] - rect.Center()[axis];
  // How far the centres may lie apart with three quarters of the control still in view. For a view
  // of 600 and a control of 100 it is (600 - 50) / 2 = 275, where the control reaches from 225 to
  // 325 and the view ends at 300.
  const float room = std::max(view.Size()[axis] - rect.Size()[axis] / 2, 0.f) / 2;
  if (std::abs(offCentre) <= room + 1) return std::nullopt;

  constexpr float kLongestShareOfView = 0.7f;
  // A distant control takes several swipes: in a view of 600 one covers at most 420, from 210 on
  // one side of the centre to 210 on the other.
  const float length =
      std::min(std::abs(offCentre) + UiInput::DragThreshold(), view.Size()[axis] * kLongestShareOfView);
  Swipe swipe{view.Center(), view.Center()};
  swipe.from[axis] -= std::copysign(length / 2, offCentre);
  swipe.to[axis] += std::copysign(length / 2, offCentre);
  // The finger must come down on something inside the list, or whatever covers it would get the
  // drag.
  const SceneObject* under = RaycastTop(swipe.from);
  if (!under || !under->GetTransform().IsWithin(list->GetTransform())) return std::nullopt;
  return swipe;
}

bool IsScrolling(const SceneObject& control) {
  const ScrollView* list = ScrollView::Around(control);
  return list && list->IsActiveAndEnabled() && list->IsMoving();
}

}  // namespace tinsel
