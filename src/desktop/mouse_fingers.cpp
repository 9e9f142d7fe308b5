/*
 * Turns mouse events into finger events under two made-up ids. Press, Move and Release drive a
 * touch or a two-finger pan directly, while Wheel only sets a target distance that Update
 * approaches frame by frame. The current gesture decides what each event may do, and Lift ends it
 * by raising its fingers.
 */
#include "desktop/mouse_fingers.h"

#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {
namespace {

// Negative, to stay clear of real fingers.
constexpr FingerId kFirst = -1, kSecond = -2;

constexpr float kStartReach = 60;
constexpr float kZoomPerNotch = 1.25f;
constexpr float kScreensScrolledPerNotch = 0.1f;
constexpr int kFramesToSettle = 2;  // Both fingers must be seen at rest before they move.

bool IsOverInterface(Vec2 position) {
  const SceneObject* top = RaycastTop(position);
  return top && top->IsOnLayer("UI");
}

}  // namespace

// A new button cuts a gliding pinch short, but during a touch or a pan the other button is
// ignored.
void MouseFingers::Press(Button button, Vec2 position) {
  if (gesture == Gesture::Pinch) Lift();
  if (gesture != Gesture::None) return;
  if (button == Button::Right) return PutPairDown(Gesture::Pan, position);
  gesture = Gesture::Touch;
  Input::FingerDown(kFirst, position);
}

void MouseFingers::Release(Button button) {
  if (gesture == (button == Button::Left ? Gesture::Touch : Gesture::Pan)) Lift();
}

void MouseFingers::Move(Vec2 position) {
  if (gesture == Gesture::Touch) Input::FingerMove(kFirst, position);
  if (gesture != Gesture::Pan) return;
  centre = position;
  MovePair();
}

void MouseFingers::Wheel(float notches, Vec2 position) {
  if (gesture == Gesture::None) {
    if (ScrollView* list = ScrollView::UnderWheel(position)) {
      return list->ScrollBy(-notches * kScreensScrolledPerNotch * Screen::Height());
    }
    PutPairDown(Gesture::Pinch, position);
  }
  // One notch from rest asks for 60 * 1.25 = 75, and further notches multiply while the pinch
  // runs; the target stays within 6 to 600.
  wantedReach = std::clamp(wantedReach * std::pow(kZoomPerNotch, notches), kStartReach / 10, kStartReach * 10);
}

void MouseFingers::Update() {
  if (gesture != Gesture::Pinch || ++framesOfPinch <= kFramesToSettle) return;
  if (reach == wantedReach) return Lift();
  // The geometric mean makes zooming in and out glide alike: 60 towards 75 gives 67.1, then 70.9.
  // Within 2% it lands exactly on the target, which lets the equality test above end the pinch a
  // frame later.
  reach = std::abs(wantedReach / reach - 1) < 0.02f ? wantedReach : std::sqrt(reach * wantedReach);
  MovePair();
}

void MouseFingers::PutPairDown(Gesture kind, Vec2 position) {
  if (IsOverInterface(position)) return;
  gesture = kind;
  centre = position;
  reach = wantedReach = kStartReach;
  framesOfPinch = 0;
  Input::FingerDown(kFirst, centre - Vec2{reach, 0});
  Input::FingerDown(kSecond, centre + Vec2{reach, 0});
}

void MouseFingers::MovePair() const {
  Input::FingerMove(kFirst, centre - Vec2{reach, 0});
  Input::FingerMove(kSecond, centre + Vec2{reach, 0});
}

void MouseFingers::Lift() {
  Input::FingerUp(kFirst);
  if (std::exchange(gesture, Gesture::None) != Gesture::Touch) Input::FingerUp(kSecond);
}

}  // namespace tinsel
