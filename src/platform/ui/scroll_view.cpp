/*
 * Scrolls by moving the content's anchored position. The offset is not stored but measured from
 * where the content lies, so the layout has to be up to date when it is read. A press stops the
 * content, a drag sets the offset from the place that the finger holds, and the late update either
 * measures the speed of a drag or, without one, coasts at the speed that is left.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/raycast.h"

namespace tinsel {
namespace {

// Speeds are in the view's units a second, and rates are those of exponential decays, a second.
constexpr float kFrictionRate = 2.2f;
constexpr float kBrakeRateBeyondEnd = 28;
constexpr float kSpringRate = 12;
constexpr float kVelocityFollowRate = 30;
constexpr float kRestingSpeed = 12;
constexpr float kFlyingSpeed = 250;

/// Closer than this counts as the same place.
constexpr float kNear = 0.25f;

/// How much of the finger's way the content follows just past an end. It falls off from there.
constexpr float kStretch = 0.55f;

// However long the pull, the result stays below the view's length. With a view of 200, a finger
// 100 past the end moves the content by 55 / (55 / 200 + 1), about 43. The lower bound of 1 keeps
// a view without length from dividing by 0.
float Stretched(float beyond, float viewLength) {
  return beyond * kStretch / (std::abs(beyond) * kStretch / std::max(viewLength, 1.f) + 1);
}

}  // namespace

ScrollView* ScrollView::Around(const SceneObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  return parent ? parent->Object().GetInParent<ScrollView>() : nullptr;
}

ScrollView* ScrollView::UnderWheel(Vec2 screenPoint) {
  const SceneObject* top = RaycastTop(screenPoint);
  return top ? top->GetInParent<ScrollView>() : nullptr;
}

float ScrollView::ViewLength() const { return GetTransform().Size()[axis == Axis::Horizontal ? 0 : 1]; }

float ScrollView::Range() const {
  if (!content) return 0;
  const float range = (content->Size() * content->LocalScale())[axis == Axis::Horizontal ? 0 : 1] - ViewLength();
  return range > kNear ? range : 0;
}

float ScrollView::Offset() const {
  if (!content) return 0;
  const Rect view = GetTransform().LocalRect(), own = content->LocalRect();
  const Vec2 topLeft = content->LocalPosition() + Vec2{own.x, own.Max().y} * content->LocalScale();
  return axis == Axis::Horizontal ? view.x - topLeft.x : topLeft.y - view.Max().y;
}

void ScrollView::SetOffset(float offset) {
  const float by = offset - Offset();
  // `Coast` comes here in every frame without a drag, and dropping tiny steps leaves a content at
  // rest untouched.
  if (!content || std::abs(by) < kNear / 4) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + (axis == Axis::Horizontal ? Vec2{-by, 0} : Vec2{0, by}));
}

float ScrollView::Along(Vec2 screenPoint) const {
  const Vec2 local = GetTransform().InverseTransformPoint(screenPoint);
  const Rect view = GetTransform().LocalRect();
  return axis == Axis::Horizontal ? local.x - view.x : view.Max().y - local.y;
}

Vec2 ScrollView::NormalizedPosition() const {
  const float way = CanScroll() ? Offset() / Range() : 0;
  return axis == Axis::Horizontal ? Vec2{way, 1} : Vec2{0, 1 - way};
}

void ScrollView::SetNormalized(Axis along, float position) {
  if (along != axis) return;
  Layout::ForceLayout(Object());
  StopMovement();
  SetOffset(Range() * (axis == Axis::Horizontal ? position : 1 - position));
}

void ScrollView::ScrollIntoView(const Transform& item) {
  Layout::ForceLayout(Object());
  StopMovement();
  const Corners corners = item.WorldCorners();
  const auto [start, end] = std::minmax({Along(corners[1]), Along(corners[3])});
  // In a view of 100, an item from 120 to 150 gives 50, which brings its end to the view's end;
  // one from -30 to 10 gives -30. For an item longer than the view the start wins: from 20 to 170
  // gives 20, not 70.
  const float by = std::min(start, std::max(0.f, end - ViewLength()));
  SetOffset(Clamp(Offset() + by, 0.f, Range()));
}

void ScrollView::ScrollBy(float pixels) {
  StopMovement();
  SetOffset(Clamp(Offset() + pixels / GetTransform().LossyScale().y, 0.f, Range()));
}

bool ScrollView::IsMoving() const {
  return dragged || velocity != 0 || std::abs(Offset() - Clamp(Offset(), 0.f, Range())) > 4 * kNear;
}

void ScrollView::OnDragPossible(const PointerEvent&) {
  // Has to be read before the stop clears the velocity. The gesture asks `DragsAtOnce` after this
  // call.
  caught = std::abs(velocity) > kFlyingSpeed;
  StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  // At the touch itself both distances are 0, and only because equality counts can a caught view
  // take the drag then.
  return CanScroll() && (axis == Axis::Horizontal ? way.x >= way.y : way.y >= way.x);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragged = true;
  lastOffset = Offset();
  // From where the finger was a frame ago, so that a flick of a single frame counts too.
  grip = Along(event.position - event.delta) + lastOffset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Disabling the view in mid-drag clears the flag, and what still arrives of that drag is
  // ignored.
  if (!dragged) return;
  // A finger at 80 along the view with an offset of 40 has a grip of 120; moved to 50, it asks for
  // an offset of 70.
  const float wanted = grip - Along(event.position), within = Clamp(wanted, 0.f, Range());
  SetOffset(within + Stretched(wanted - within, ViewLength()));
}

void ScrollView::Coast(float seconds) {
  float offset = Offset();
  const float end = Clamp(offset, 0.f, Range());
  const float beyond = offset - end;
  // Exponentials of the elapsed time make the decay independent of the frame rate. Within the
  // range about 0.11 of the speed is left after a second; past an end it takes only 0.08 seconds
  // to get there.
  velocity *= std::exp(-seconds * (std::abs(beyond) > kNear ? kBrakeRateBeyondEnd : kFrictionRate));
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  offset = std::abs(beyond) > 4 * kNear ? end + beyond * std::exp(-seconds * kSpringRate) : end;
  SetOffset(offset + velocity * seconds);
}

void ScrollView::LateUpdate() {
  Layout::ForceLayout();
  const float seconds = Time::UnscaledDeltaTime();
  if (!dragged) {
    Coast(seconds);
  } else if (seconds > 0) {
    // At 60 frames a second each frame moves the velocity about 0.39 of the way to the latest
    // speed, so a single uneven frame does not decide the flick.
    velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, 1 - std::exp(-seconds * kVelocityFollowRate));
    lastOffset = Offset();
  }
  // The range is never negative, so the initial -1 makes the first update report.
  const Vec2 now{Offset(), Range()};
  if (std::exchange(reported, now) != now) OnValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
  UiElement::OnDisable();
  // `OnEndDrag` does not reach a disabled component, so the flag must be cleared here.
  dragged = false;
  StopMovement();
}

}  // namespace tinsel
