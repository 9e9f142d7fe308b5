#pragma once

#include "platform/core/geometry.h"

namespace tinsel {

/// Plays the mouse as fingers: the left button is one, the right button drags two, and the wheel pinches about the
/// pointer or, over a list, scrolls it. One gesture runs at a time. Positions are screen pixels.
class MouseFingers {
 public:
  enum class Button { Left, Right };

  void Press(Button button, Vec2 position);
  void Release(Button button);
  void Move(Vec2 position);
  /// Away from the user zooms in.
  void Wheel(float notches, Vec2 position);

  /// Before every frame: a pinch glides on and ends by itself.
  void Update();
  /// Forgets the gesture when the engine has lifted its fingers.
  void Forget() { gesture = Gesture::None; }

 private:
  enum class Gesture { None, Touch, Pan, Pinch };

  void PutPairDown(Gesture kind, Vec2 position);
  void MovePair() const;
  void Lift();

  Gesture gesture = Gesture::None;
  Vec2 centre;
  float reach = 0;  ///< From the centre to either finger of a pair.
  float wantedReach = 0;
  int framesOfPinch = 0;
};

}  // namespace tinsel
