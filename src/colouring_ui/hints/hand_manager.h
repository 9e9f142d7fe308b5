#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace tinsel {

class Animator;

/// Places a hand that acts out a gesture. Positions are in the world, rotations in degrees and sizes in per cent.
class HandManager : public Component {
 public:
  /// The flags of the hand's `Animator`.
  static constexpr char kPinch[] = "Pinch", kTap[] = "Tap", kFingerDown[] = "FingerDown", kFingerUp[] = "FingerUp";

  struct Drag {
    Vec2 startPosition, endPosition;
    float rotationPosition = 0;
    float sizePercentage = 100;
    float seconds = 1;
  };

  /// Has an `Animator`, and its pivot at the fingertip.
  Ref<SceneObject> hand;

  void AnimationDoTap(Vec2 position, float rotationPosition, float sizePercentage, bool flip);
  void AnimationDoPinch(Vec2 position, float rotationPosition, float sizePercentage);
  void AnimationDoFingerDown(Vec2 position, float rotationPosition);
  /// With a time above 0 the hand then goes, unless it has been given something else to do.
  void AnimationDoFingerUp(float hideAfterSeconds);
  /// These two repeat until the hand is hidden.
  void SetDragHorizontalLoop(const Drag& drag, bool jump);
  void SetDragVerticalLoop(const Drag& drag);

  void SetHandPosition(Vec2 position);
  void SetHandRotation(float rotation);
  void SetHandSize(float sizePercentage);
  void FlipHand();
  /// Shows the hand at rest.
  void Show();
  void Hide();

 private:
  void Awake() override { DisableHand(); }
  void ShowAt(Vec2 position, float rotation, float sizePercentage);
  void SetFlag(const char* name, bool on);
  void DisableHand();
  Routine RunDragLoopVertical(Drag drag);

  bool animationRunning = false;
  Tween currentHandTween;
  RoutineHandle verticalLoop;
};

}  // namespace tinsel
