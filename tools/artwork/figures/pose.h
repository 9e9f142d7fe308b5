#pragma once

#include <optional>

#include "artwork/kit/ornament.h"

namespace tinsel::art {

enum class Arm { Down, Hip, Out, Wave, Cheer, Hold, Pray };
/// Walking, skating and skiing figures head to the right. A sitting one has its seat on the origin.
enum class Legs { Stand, Walk, Leap, Skate, Ski, Sit, Kneel };
enum class Mood { Smile, Laugh, Wink, Sing, Asleep };
enum class Hat { Own, None, Santa, Bobble, Top, Elf, Muffs, Chef, Crown };

/// How a figure stands and what it wears and carries. Left and right are the viewer's.
struct Pose {
  Arm left = Arm::Down, right = Arm::Down;
  Legs legs = Legs::Stand;
  Mood mood = Mood::Smile;
  Hat hat = Hat::Own;
  Ornament cloth = {};
  Motif inLeft = {}, inRight = {};  ///< Drawn upright with the origin in the hand.
  Motif hugs = {};                  ///< Held in both arms, with the origin between the hands.
  double tilt = 0;                  ///< Of the head.
};

/// Draws a figure standing on the origin, about 600 high with its hat and 300 wide without its arms.
using Figure = void (*)(Pen, const Pose&);

/// `motif` moved, scaled and turned: for putting things into hands.
inline Motif Placed(Motif motif, double x, double y, double scale = 1, double degrees = 0) {
  return [=](Pen pen) { motif(pen.At(x, y, scale, degrees)); };
}

}  // namespace tinsel::art
