/*
 * Turns finger positions into a position and scale for the drawing's container, and animates it to
 * the full view and the small views. Pinches are measured from a stored baseline and drags from a
 * stored grip, so each has to be set before its steps mean anything. Both leave their last
 * movement in `pushForce`, which `Update` plays out once a push is enabled. Every pinch, drag and
 * fling step ends in the same border check, which also stops the push on an axis that has hit an
 * edge. The zoom limits are shared by all callers, and the small views are fractions of the
 * minimum.
 */
#include "screens/zoom_controller.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "engagement/analytics_handler.h"
#include "platform/gfx/camera.h"
#include "platform/scene/application.h"
#include "platform/scene/tweens.h"
#include "screens/camera_control.h"
#include "screens/popup_screen.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

/// What is left of a fling after a frame.
constexpr float InertiaZoomContainer = 0.68f;
/// In pixels a frame: a slower fling stops, and a slower finger does not change it.
constexpr float InertiaCutOff = 0.65f;
/// A pinch that changes the scale by less than this is a pan, and may fling.
constexpr float ZoomEpsilonPushForce = 0.02f;
constexpr float SMALL_FACTOR = 0.75f;

/// How far the small views lie below the middle of the viewport, in screen heights.
constexpr float kFinishDrop = SMALL_FACTOR / 40;
constexpr float kEffectsDrop = SMALL_FACTOR * 0.02f;
/// A shrinking drawing goes this far past its size, and springs back.
constexpr float kOvershoot = 0.9f;
constexpr float kSpringSeconds = 0.1f;

PerRun<float> minZoomFactor{ZoomController::MINZoomFactorDefault};
PerRun<float> maxZoomFactor{ZoomController::MINZoomFactorDefault};

Vec2 ViewportPosition() { return CanvasBackground::Instance()->DeviceMaxDrawingViewPortPosition(); }

Vec2 MiddleOf(Vec2 finger1, Vec2 finger2) {
  return CameraControl::MainCamera()->ScreenToWorldPoint(Lerp(finger1, finger2, 0.5f));
}

// The callback runs after the spring back, not at the overshoot. For a target of 0.75 the scale
// first goes to 0.675 and then returns to 0.75.
void SpringToScale(Transform& container, Vec2 scale, float seconds, ZoomController::Action afterAnimation) {
  Tween::Sequence(container)
      .Append(TweenScale(container, scale * kOvershoot, seconds))
      .Append(TweenScale(container, scale, kSpringSeconds))
      .OnComplete(std::move(afterAnimation));
}

}  // namespace

float ZoomController::MinZoomFactor() { return *minZoomFactor; }

float ZoomController::MaxZoomFactor() { return *maxZoomFactor; }

// The room above the minimum stays the same whatever the minimum is: with a setting of 5, a
// minimum of 1 gives a maximum of 5, and a minimum of 0.8 gives 4.8.
void ZoomController::SetMinZoomFactor(float minFactor) {
  minZoomFactor = minFactor;
  maxZoomFactor = static_cast<float>(RemoteSettings::Settings().max_zoomfactor) - 1 + minFactor;
}

void ZoomController::SetMinZoomFactor(const Transform& refTransform) {
  const Vec2 fit = CanvasBackground::Instance()->DeviceMaxDrawingViewPortSize() / refTransform.WorldRect().Size();
  // The tighter side decides, so that nothing is cut off: a viewport of 1000 by 800 and a
  // rectangle of 500 by 1000 give 2 and 0.8, and 0.8 is taken. A rectangle without any size gives
  // no finite factor and falls back to the default.
  const float factor = std::min(fit.x, fit.y);
  SetMinZoomFactor(std::isfinite(factor) && factor > 0 ? factor : MINZoomFactorDefault);
  ZoomOut();
}

void ZoomController::SetDefaultMinZoomScale() {
  SetMinZoomFactor(MINZoomFactorDefault);
  ZoomOut();
}

void ZoomController::Start() {
  // Has to come first, as `ZoomOut` does nothing until it is set. Limits set before this point are
  // replaced by the default ones.
  started = true;
  SetDefaultMinZoomScale();
}

void ZoomController::Show(const View& view) {
  GetTransform().SetPosition(view.position);
  GetTransform().SetLocalScale(view.scale);
}

void ZoomController::ZoomOut() {
  if (!started) return;
  SetZoom(MinZoomFactor());
  OnZoomChanged();
}

void ZoomController::SetZoom(float factor) { Show({ViewportPosition(), Vec2{factor}}); }

// There is one slot, so a second call overwrites the first. The scale is kept with the position
// because restoring sets both.
void ZoomController::RegisterCurrentZoomStatus() { registeredView = {GetTransform().Position(), CurrentZoomFactor()}; }

void ZoomController::RestorePreviousZoomStatus() { Show(registeredView); }

void ZoomController::SetZooming(bool value) {
  zooming = value;
  if (zooming) AnalyticsHandler::SetZoomUsed();
}

void ZoomController::SetStartMultitouchValues(Vec2 finger1, Vec2 finger2) {
  pinch = {glm::distance(finger1, finger2), CurrentZoomFactor().x, MiddleOf(finger1, finger2)};
  // `Zoom` divides by this distance, so fingers on the same spot give no baseline and the next
  // step tries again.
  if (pinch->startDistance == 0) pinch.reset();
}

void ZoomController::Zoom(Vec2 finger1, Vec2 finger2) {
  if (!zooming || PopupScreen::IsAnyOpen()) return;
  if (!pinch) return SetStartMultitouchValues(finger1, finger2);

  // Measured from the baseline, not from the last step, so rounding does not add up: fingers that
  // go from 100 to 150 pixels apart turn a scale of 1 into 1.5.
  const float wanted = pinch->startScale * glm::distance(finger1, finger2) / pinch->startDistance;

  // The drawing grows about the point that was between the fingers, and follows them with it.
  const float scale = std::clamp(wanted, MinZoomFactor(), MaxZoomFactor());
  const Vec2 middle = MiddleOf(finger1, finger2);
  const Vec2 position = GetTransform().Position();
  // Worked out before `Show`, while the old scale can still be read. On one axis, with the
  // position at 10, the middle going from 4 to 5 and the scale growing by half, the move is 6 *
  // 0.5 + 1 = 4; the new position 14 is 9 from the middle, which is 6 * 1.5.
  const Vec2 move = (position - pinch->lastMiddle) * (scale / CurrentZoomFactor().x - 1) + middle - pinch->lastMiddle;
  Show({position + move, Vec2{scale}});
  if (std::abs(scale / pinch->startScale - 1) < ZoomEpsilonPushForce) pushForce = move;

  // Comes after the push is stored, so that it can clear the push on a blocked axis.
  KeepWithinScreenBorders();
  pinch->lastMiddle = middle;
  // At the maximum the fingers only move the drawing, and pinching in again zooms from where they are then.
  if (wanted > MaxZoomFactor()) SetStartMultitouchValues(finger1, finger2);
  OnZoomChanged();
}

// Keeps the offset between finger and container, so that the drawing does not jump to the finger
// when a drag begins.
void ZoomController::SetStartDraggingPosition(Vec2 fingerPosition) {
  grip = fingerPosition - GetTransform().LocalPosition();
}

void ZoomController::HandleSingleFingerDragging(Vec2 fingerPosition) {
  const Vec2 target = fingerPosition - grip;
  if (glm::distance(fingerPosition, lastKnownFingerPosition) > InertiaCutOff) {
    // Read before the container is moved; afterwards the difference would be zero.
    pushForce = target - GetTransform().LocalPosition();
  }
  lastKnownFingerPosition = fingerPosition;
  GetTransform().SetLocalPosition(target);
  KeepWithinScreenBorders();
  OnZoomChanged();
}

void ZoomController::ResetPush() {
  pushForce = {0, 0};
  hasPushed = false;
}

// A push of 10 moves the drawing by 10, then 6.8, then 4.6, and ends after eight frames, when it
// has dropped below the cut-off.
void ZoomController::Update() {
  if (!hasPushed) return;
  if (glm::length(pushForce) < InertiaCutOff) return ResetPush();
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() + pushForce);
  KeepWithinScreenBorders();
  pushForce *= InertiaZoomContainer;
}

// Leaves no gap between the drawing and the borders, which needs the container's position to be
// the middle of its rectangle. With borders from -5 to 5 and a drawing from -10 to 4, the right
// edge falls short, so the middle goes to 5 - 7 = -2 and the drawing spans -9 to 5. Without a
// current drawing there are no borders and nothing is corrected.
void ZoomController::KeepWithinScreenBorders() {
  const auto& drawing = Coloring::CurrentDrawing();
  const Rect borders = drawing ? Rect::Around(drawing->DrawingWorldSpaceCornersZoomedOut) : Rect{};
  if (borders.IsEmpty()) return;
  const Rect shown = GetTransform().WorldRect();

  Vec2 position = GetTransform().Position();
  for (int axis : {0, 1}) {
    const float half = shown.Size()[axis] / 2;
    if (shown.Max()[axis] < borders.Max()[axis]) {
      position[axis] = borders.Max()[axis] - half;
      pushForce[axis] = 0;
    } else if (shown.Min()[axis] > borders.Min()[axis]) {
      position[axis] = borders.Min()[axis] + half;
      pushForce[axis] = 0;
    }
  }
  GetTransform().SetPosition(position);
}

void ZoomController::AnimateToZoomOut(bool bumpAtEnd, Action afterAnimation) {
  constexpr float kSeconds = 0.15f;
  TweenMove(GetTransform(), ViewportPosition(), kSeconds);
  if (bumpAtEnd) {
    SpringToScale(GetTransform(), Vec2{MinZoomFactor()}, kSeconds, std::move(afterAnimation));
  } else {
    TweenScale(GetTransform(), MinZoomFactor(), kSeconds).OnComplete(std::move(afterAnimation));
  }
  OnZoomChanged();
}

ZoomController::View ZoomController::SmallView(float drop) {
  smallZoomFactor = Vec2{SMALL_FACTOR * MinZoomFactor()};
  return {ViewportPosition() - Vec2{0, drop * Screen::Height()}, smallZoomFactor};
}

void ZoomController::ShrinkTo(const View& view, Action afterAnimation) {
  TweenMove(GetTransform(), view.position, kSpringSeconds);
  SpringToScale(GetTransform(), view.scale, kSpringSeconds, std::move(afterAnimation));
  OnZoomChanged();
}

void ZoomController::AnimateToSmall(Action afterAnimation) {
  ShrinkTo(SmallView(kFinishDrop), std::move(afterAnimation));
}

void ZoomController::GoToSmallDirectly() { Show(SmallView(kFinishDrop)); }

void ZoomController::AnimateToPostProcessing(Action afterAnimation) {
  ShrinkTo(SmallView(kEffectsDrop), std::move(afterAnimation));
}

void ZoomController::GoToPostProcessingDirectly() { Show(SmallView(kEffectsDrop)); }

void ZoomController::AnimateBump() {
  constexpr float kSeconds = 0.08f;
  // Read once before the tween starts, so that the bump ends at the scale it began with.
  const Vec2 scale = CurrentZoomFactor();
  Tween::Sequence(GetTransform())
      .Append(TweenScale(GetTransform(), scale * 1.03f, kSeconds))
      .Append(TweenScale(GetTransform(), scale, kSeconds));
}

}  // namespace tinsel
