/*
 * Acts out gestures by raising flags of the hand's Animator and moving the hand. Taps, pinches and
 * drags start from ShowAt(), which clears the flags of the last gesture before the hand is placed.
 * A horizontal drag is a looping tween and a vertical one a routine. The running flag ties them
 * together: it ends the routine, and it tells a delayed hide whether the hand has been shown
 * again.
 */
#include "colouring_ui/hints/hand_manager.h"

#include "platform/core/log.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

constexpr float kSecondsDown = 1;
constexpr float kSecondsUp = 0.5f;
/// The way back takes this much of the time of a drag.
constexpr float kReturnShare = 0.6f;
constexpr float kJumpHeight = 90;

}  // namespace

void HandManager::AnimationDoTap(Vec2 position, float rotationPosition, float sizePercentage, bool flip) {
  ShowAt(position, rotationPosition, sizePercentage);
  SetFlag(kTap, true);
  // Has to come after ShowAt(), which sets the scale and would undo the mirroring.
  if (flip) FlipHand();
}

void HandManager::AnimationDoPinch(Vec2 position, float rotationPosition, float sizePercentage) {
  ShowAt(position, rotationPosition, sizePercentage);
  SetFlag(kPinch, true);
}

void HandManager::AnimationDoFingerDown(Vec2 position, float rotationPosition) {
  // This doesn't show the hand: one that is hidden stays so until Show() or another gesture.
  SetFlag(kFingerDown, true);
  SetHandPosition(position);
  SetHandRotation(rotationPosition);
}

void HandManager::AnimationDoFingerUp(float hideAfterSeconds) {
  SetFlag(kFingerDown, false);
  animationRunning = false;
  if (hideAfterSeconds <= 0) return;
  Invoke(hideAfterSeconds, [this] {
    // Show() sets the flag again, so a hand that was given a new gesture during the wait is kept.
    if (!animationRunning) DisableHand();
  });
}

void HandManager::SetDragHorizontalLoop(const Drag& drag, bool jump) {
  Log::Info("SetDragLoop");
  ShowAt(drag.startPosition, drag.rotationPosition, drag.sizePercentage);
  Transform& place = hand->GetTransform();
  currentHandTween.Kill();
  // One round with a drag of 1 s takes 3.1 s: 1 s pressed, 1 s across, 0.5 s lifted and 0.6 s
  // back. Without a jump the hand keeps its starting height, whatever the end position says.
  currentHandTween = Tween::Sequence(place)
                         .AppendCallback([this] { SetFlag(kFingerDown, true); })
                         .AppendInterval(kSecondsDown)
                         .Append(jump ? TweenJump(place, drag.endPosition, kJumpHeight, 1, drag.seconds)
                                      : TweenMove(place, {drag.endPosition.x, drag.startPosition.y}, drag.seconds))
                         .AppendCallback([this] { SetFlag(kFingerDown, false); })
                         .AppendInterval(kSecondsUp)
                         .Append(TweenMove(place, drag.startPosition, drag.seconds * kReturnShare))
                         .SetLoops(Tween::kForever);
}

void HandManager::SetDragVerticalLoop(const Drag& drag) {
  Log::Info("SetDragLoop Vertical");
  ShowAt(drag.startPosition, drag.rotationPosition, drag.sizePercentage);
  // ShowAt() has just set the running flag again, so an earlier loop would carry on beside the new
  // one if it were not stopped.
  verticalLoop.Stop();
  verticalLoop = StartRoutine(RunDragLoopVertical(drag));
}

// Takes the drag by value, because the routine outlives the call that started it.
Routine HandManager::RunDragLoopVertical(Drag drag) {
  Log::Info("StartUp animation RunDragLoop Vertical");
  while (animationRunning) {
    Log::Info("Running RunDragLoop Vertical");
    // The first pass presses, waits and moves to the end; the second lifts, waits and returns in
    // 0.6 of the time.
    for (const bool down : {true, false}) {
      SetFlag(kFingerDown, down);
      co_await Seconds{down ? kSecondsDown : kSecondsUp};
      // The hand may have been hidden during any wait, so the flag is checked after each one,
      // before the hand is moved or pressed again.
      if (!animationRunning) co_return;
      const float seconds = drag.seconds * (down ? 1 : kReturnShare);
      TweenMove(hand->GetTransform(), down ? drag.endPosition : drag.startPosition, seconds);
      co_await Seconds{seconds};
      if (!animationRunning) co_return;
    }
  }
}

void HandManager::SetHandPosition(Vec2 position) { hand->GetTransform().SetPosition(position); }

void HandManager::SetHandRotation(float rotation) { hand->GetTransform().SetLocalRotation(rotation); }

void HandManager::SetHandSize(float sizePercentage) { hand->GetTransform().SetLocalScale(sizePercentage / 100); }

// Turns the sign of the width, so a second call undoes the first, and so does SetHandSize().
void HandManager::FlipHand() { hand->GetTransform().SetLocalScale(hand->GetTransform().LocalScale() * Vec2{-1, 1}); }

void HandManager::Show() {
  hand->SetActive(true);
  // Tap and pinch are not lowered when their gesture ends, so without this they would still be set
  // in the next one.
  for (const char* flag : {kFingerDown, kFingerUp, kTap, kPinch}) SetFlag(flag, false);
  animationRunning = true;
}

void HandManager::Hide() {
  // Showing first lowers the flags, so that the hand does not keep its last gesture while hidden.
  Show();
  DisableHand();
}

void HandManager::ShowAt(Vec2 position, float rotation, float sizePercentage) {
  Show();
  SetHandPosition(position);
  SetHandRotation(rotation);
  SetHandSize(sizePercentage);
}

void HandManager::SetFlag(const char* name, bool on) { hand->Get<Animator>()->SetBool(name, on); }

void HandManager::DisableHand() {
  hand->SetActive(false);
  currentHandTween.Kill();
  // A vertical loop is not stopped at once; it ends at its next check of this flag.
  animationRunning = false;
}

}  // namespace tinsel
