/*
 * Turns a `Build` and a `Pose` into a whole figure by adding arms, hands, legs and feet to the
 * torso and head that the build supplies. Limbs are worked out for the right side, and a flipped
 * pen gives the left; only strides to the right are laid out leg by leg. `Assemble` fixes the
 * depth of the parts: arms at the sides, legs, torso, arms in front, head, hugged object, hands.
 * `ArmSpine` is shared by sleeve and hand, so the two meet at the same wrist.
 */
#include "artwork/figures/rig.h"

namespace tinsel::art {
namespace {

/// The right arm, from the shoulder through the elbow to the wrist.
Path ArmSpine(const Build& build, Arm arm) {
  // Both tables are indexed by `Arm` and must keep its order. Entries are offsets from the
  // shoulder for an arm length of 100: Santa's 112 puts a lowered wrist at 92 + 46 * 1.12 = 143.5
  // across.
  constexpr Point kElbows[] = {{32, 38}, {66, 46}, {52, 24}, {62, 8}, {60, -18}, {26, 44}, {18, 54}};
  constexpr Point kWrists[] = {{46, 82}, {24, 88}, {102, 12}, {102, -38}, {102, -62}, {0, 82}, {0, 66}};
  const double k = build.armLength / 100;
  Point wrist = build.shoulder + kWrists[static_cast<int>(arm)] * k;
  Point elbow = build.shoulder + kElbows[static_cast<int>(arm)] * k;
  // A fixed x keeps the hands equally far apart on broad and slim figures, so held things fit them
  // all.
  if (arm == Arm::Hold) wrist.x = 82;
  if (arm == Arm::Pray) wrist.x = 30;
  // Pulls the elbow towards the straight line from shoulder to wrist, as a flipper hardly bends.
  if (build.hand == Hand::Flipper) elbow = Mix(elbow, Mix(build.shoulder, wrist, 0.5), 0.55);
  return Curve({build.shoulder, elbow, wrist});
}

bool IsInFront(Arm arm) { return arm == Arm::Hold || arm == Arm::Pray; }

void DrawSleeve(Pen side, const Build& build, Arm arm) {
  const Path spine = ArmSpine(build, arm);
  if (build.hand == Hand::Flipper)
    return side.Shape(Tube(spine, build.armWidth * 1.15, build.armWidth * 0.5), build.sleeve);
  side.Swollen(spine, build.armWidth / 2 - 3, build.sleeve);
}

void DrawHand(Pen pen, bool isLeft, const Build& build, Arm arm, const Motif& held) {
  const Station wrist = ArmSpine(build, arm).Along(1);
  // Thin arms still get a hand of the size that suits a width of 46, such as the mittens on a
  // snowman's sticks.
  const double size = std::max(build.armWidth, 46.0) / 60;
  const Point palm = wrist.at + Polar(build.hand == Hand::Flipper ? 0 : 26 * size, wrist.heading);
  // Uses the unflipped pen with x negated, so an object in the left hand is moved but not
  // mirrored. It comes before the hand, which then overlaps it.
  if (held) held(pen.At(isLeft ? -palm.x : palm.x, palm.y));
  const Pen side = isLeft ? pen.Flipped() : pen;

  // Half of the joined hands, placed on the centre line; the call for the other arm adds its
  // mirror image.
  if (arm == Arm::Pray) return side.Shape(Blob("0,22! 0,-52! 20,-30 27,4").At(0, wrist.at.y), build.handColour);
  if ((arm == Arm::Hold || arm == Arm::Hip) && build.hand != Hand::Flipper)
    return side.At(wrist.at, size, 10)
        .Shape(Blob("22,0 10,-22 -6,-34 -16,-28 -14,-19! -36,-8 -34,18 0,26"), build.handColour);
  const Pen hand = side.At(wrist.at, size, wrist.heading);
  switch (build.hand) {
    case Hand::Mitten:
    case Hand::Bare:
      hand.Shape(Blob("0,-22! 10,-28 22,-44 36,-42 36,-25! 56,-18 62,4 44,26 0,22!"), build.handColour);
      break;
    case Hand::Paw:
      hand.Shape(Oval(16, 0, 35, 32), build.handColour);
      for (double y : {-10, 10}) hand.Detail(Segment({36, y}, {48, y * 1.2}));
      break;
    case Hand::Flipper:
      // The sleeve is the hand here. It is drawn again to bring it in front of what was painted
      // since.
      if (held || IsInFront(arm)) DrawSleeve(side, build, arm);
  }
  if (build.cuff) hand.Shape(Rect(-20, -37, 28, 74, 13), *build.cuff);
}

/// The ankle is on the origin, the toe points right and the sole is at y = 36.
void DrawFoot(Pen pen, const Build& build) {
  // Boots widen with the leg: 66 gives a factor of 1 and 44 gives 0.8. The fur top is measured
  // from the leg itself and stays outside the stretching.
  switch (build.foot) {
    case Foot::Boot:
      pen.At(0, 36)
          .Stretched(0.4 + build.legWidth / 110, 1)
          .At(0, -36)
          .Shape(Blob("-32,-24! 30,-24! 32,-10! 64,-6 78,18 72,36! -34,36!"), build.footColour,
                 Patch(Rect(-50, 23, 140, 30), kGrey));
      return pen.Shape(Rect(-build.legWidth / 2 - 7, -42, build.legWidth + 14, 26, 12));
    case Foot::Slipper:
      pen.Shape(Blob("-22,-14! 20,-14! 36,2 62,-2 74,-22! 80,10 48,36 -8,36 -26,22"), build.footColour);
      return pen.Shape(Circle(72, -26, 12), kGold);
    case Foot::Paw:
      pen.Shape(Blob("-32,4 0,-16 44,-8 62,18 44,36 -18,36"), build.footColour);
      for (double x : {22, 40}) pen.Detail(Curve({{x - 2, 16}, {x + 2, 25}, {x, 35}}));
      return;
    case Foot::Webbed:
      return pen.Shape(Blob("-28,0 20,-2 62,18 56,34 34,30! 20,37 2,31! -26,32"), build.footColour);
    case Foot::None:
      return;
  }
}

void DrawLegs(Pen pen, const Build& build, Legs legs) {
  // `reach` sets the stride, so long legs step further. A hip at y = -130 gives 110, and the
  // trailing ankle of a walk lands 0.45 * 110 = 49.5 behind its hip.
  const double x = build.hip.x, reach = -build.hip.y - 20;
  const auto leg = [&](Pen side, double hipX, Point ankle, double turn) {
    // Ends the leg 12 short of the ankle, measured along the turned foot, where the foot drawn
    // next covers it.
    side.Shape(Tube(Segment({hipX, build.hip.y - 20}, ankle - Polar(12, turn + 90)), build.legWidth), build.leg,
               build.stockings);
    const Pen foot = side.At(ankle, 1, turn);
    if (legs == Legs::Skate) {
      for (double post : {-18, 36}) foot.Shape(Rect(post, 30, 14, 22), kSilver);
      foot.Shape(Tube(Curve("-40,55 20,55 62,54 86,36"), 12), kSilver);
    }
    DrawFoot(foot, build);
  };
  switch (legs) {
    case Legs::Walk:
      leg(pen, -x + 10, {-x - 0.45 * reach, -58}, 24);
      return leg(pen, x - 10, {x + 0.3 * reach, -40}, -12);
    case Legs::Skate:
      leg(pen, -x + 10, {-x - reach, -0.5 * reach - 44}, 48);
      return leg(pen, x - 20, {x - 10, -50}, 0);
    case Legs::Ski:
      for (double side : {-1, 1}) leg(pen, side * x, {side * (x + 6) - 10, -52}, 0);
      return pen.Shape(Tube(Curve("-230,-8 0,-8 190,-10 256,-46"), 20), kBlue);
    // These poses are symmetrical. `Kneel` matches none of the three tests and leaves the legs
    // out.
    default:
      for (Pen side : pen.BothSides()) {
        if (legs == Legs::Leap) leg(side, x - 10, {x + 0.65 * reach, -56}, -26);
        if (legs == Legs::Sit)
          side.Shape(Tube(Segment({x - 10, -36}, {x + 50, -30}), build.legWidth), build.leg, build.stockings);
        if (legs == Legs::Stand) leg(side, x, {x + 4, -36}, 0);
      }
  }
}

// A sitting figure shows its feet from below. They go on after the torso, so they lie in front of
// it.
void DrawSoles(Pen pen, const Build& build) {
  for (Pen side : pen.BothSides()) {
    const Pen sole = side.At(build.hip.x + 56, -42, 1, 18);
    sole.Shape(Oval(0, 0, 40, 52), build.footColour,
               build.foot == Foot::Boot ? Patch(Rect(-50, 18, 100, 50), kGrey) : Ornament{});
    if (build.foot != Foot::Paw) continue;
    sole.Shape(Oval(0, 16, 20, 22), kPink);
    for (double toe : {-19, 0, 19}) sole.Shape(Circle(toe, -28 + std::abs(toe) * 0.5, 8), kPink);
  }
}

}  // namespace

void Assemble(Pen pen, const Build& build, const Pose& pose) {
  const bool hasLegs = build.foot != Foot::None, sits = hasLegs && pose.legs == Legs::Sit;
  // Lowers the body until the hip is 14 above the seat: a hip at y = -130 moves down by 116. Legs
  // and soles keep the original pen, as they are already placed around the seat.
  const Pen body = sits ? pen.At(0, -build.hip.y - 14) : pen;
  const auto fitted = [&](Arm arm) {
    // Hugging overrides both arms of the pose.
    if (pose.hugs) return Arm::Hold;
    // A stout arm on the hip leaves no gap at the elbow and would read as a lump.
    return arm == Arm::Hip && build.armWidth > 48 ? Arm::Down : arm;
  };
  const Arm left = fitted(pose.left), right = fitted(pose.right);
  const auto sleeves = [&](bool inFront) {
    if (IsInFront(left) == inFront) DrawSleeve(body.Flipped(), build, left);
    if (IsInFront(right) == inFront) DrawSleeve(body, build, right);
  };
  sleeves(false);
  if (hasLegs) DrawLegs(pen, build, pose.legs);
  build.torso(body);
  if (sits) DrawSoles(pen, build);
  sleeves(true);
  // Tilts the head about a point 70 below its centre, roughly the neck. Dividing by the scale
  // cancels it, so an upright head is centred at `headY` at any size.
  build.head(body.At(0, build.headY + 70, build.headScale, pose.tilt).At(0, -70 / build.headScale));
  if (pose.hugs) pose.hugs(body.At(0, build.shoulder.y + 0.86 * build.armLength));
  // The lowered hands of a sitting figure are behind its feet.
  if (!sits || left != Arm::Down) DrawHand(body, true, build, left, pose.inLeft);
  // Whatever a lowered hand holds is left out with it.
  if (!sits || right != Arm::Down) DrawHand(body, false, build, right, pose.inRight);
}

}  // namespace tinsel::art
