/*
 * Draws upright animals by joining a head, a set of colours and often a tail to a shared body. The
 * furry ones go through Critter, which draws the tail, adds a collar or scarf under the head and
 * hands the parts to Assemble with the pose; Penguin calls Assemble itself. Pictures are built
 * from back to front, so a later shape covers an earlier one and the order of calls matters. The
 * head motifs capture the pose by reference for its mood and hat, so they must not outlive the
 * caller's pose.
 */
#include "artwork/figures/critters.h"

#include "artwork/figures/face.h"
#include "artwork/figures/rig.h"

namespace tinsel::art {
namespace {

// Bear also takes the muzzle colour from `belly`, so that colour still shows when a jumper
// replaces the belly patch.
struct Fur {
  Colour coat, belly, paws;
};

// The tail goes down before Assemble runs, so the body covers its root; an empty one is skipped,
// as for the bears and the deer. A cloth in the pose changes three things together: jumper for
// belly patch, red sleeves for fur, and collar for scarf.
void Critter(Pen pen, const Pose& pose, Fur fur, const Motif& head, const Motif& tail = {}) {
  // Since y grows downwards, a sitting animal has its tail 70 lower than a standing one.
  if (tail) tail(pen.At(70, pose.legs == Legs::Sit ? -40 : -110));
  const auto torso = [&](Pen body) {
    body.Shape(Twin("0,-310 70,-286 108,-170 86,-88 0,-66"), fur.coat);
    if (!pose.cloth) return body.Shape(Oval(0, -166, 64, 76), fur.belly);
    body.Shape(Twin("0,-312 72,-288 104,-210 112,-130! 0,-116"), kRed, pose.cloth);
    // The hem is 28 thick about y = -112 in the middle, so it spans -126 to -98 and hides the
    // jumper's lower edge at -116.
    body.Shape(Band(Curve("-112,-126 0,-112 112,-126"), 28), kCream, Ruled(22, 90));
  };
  // The neckwear is drawn ahead of the head so that the chin overlaps it, and the head motifs need
  // not know which kind is worn.
  const auto dressedHead = [&](Pen at) {
    pose.cloth ? at.Shape(Oval(0, 84, 74, 32), kCream) : Scarf(at.At(0, 92, 0.9));
    head(at);
  };
  Assemble(pen,
           {.shoulder = {70, -258},
            .armLength = 104,
            .armWidth = 52,
            .sleeve = pose.cloth ? kRed : fur.coat,
            .hand = Hand::Paw,
            .handColour = fur.paws,
            .hip = {50, -90},
            .legWidth = 62,
            .leg = fur.coat,
            .foot = Foot::Paw,
            .footColour = fur.paws,
            .torso = torso,
            .head = dressedHead,
            .headY = -376,
            .headScale = 1.05},
           pose);
}

/// A nose on the origin and the mouth below it.
void Snout(Pen pen, Mood mood, Colour nose) {
  // The open mouth must come first: the lip lines and then the nose are laid over its upper edge.
  // Other moods leave only the lines.
  if (mood == Mood::Laugh || mood == Mood::Sing) pen.Shape(Blob("-15,29! 0,22! 15,29! 0,48"), kPink);
  for (Pen side : pen.BothSides()) side.Line(Curve("0,8! 0,20! 14,29 27,20"));
  pen.Shape(Twin("0,-12 17,-7 11,7 0,12"), nose);
}

void Whiskers(Pen pen) {
  for (Pen side : pen.BothSides()) side.Detail(Curve("74,26 104,20 134,22") + Curve("72,42 100,44 126,54"));
}

/// A small hat that fits between the ears.
void PerchedHat(Pen head, const Pose& pose, Hat own = Hat::None) {
  // Muffs have to reach the sides of the head, so they keep nearly full size and stay level. Other
  // hats shrink to 0.76 and tilt a little to clear the ears. `own` matters only when the pose asks
  // for Hat::Own.
  if (pose.hat == Hat::Muffs) return Headwear(head.At(0, -62, 1.02), pose.hat);
  Headwear(head.At(4, -72, 0.76, 4), pose.hat, own);
}

void Bear(Pen pen, const Pose& pose, Fur fur) {
  Critter(pen, pose, fur, [&](Pen head) {
    // Ears come before the skull, which hides their inner edges.
    for (Pen side : head.BothSides()) {
      side.Shape(Circle(82, -64, 36), fur.coat);
      side.Shape(Circle(82, -64, 19), kPink);
    }
    head.Shape(Twin("0,-90 78,-60 106,14 68,74 0,88"), fur.coat);
    head.Shape(Oval(0, 38, 46, 39), fur.belly);
    Eyes(head.At(0, -10), 42, pose.mood);
    Cheeks(head.At(0, 28), 72);
    Snout(head.At(0, 22), pose.mood, kNavy);
    PerchedHat(head, pose);
  });
}

void PointedEars(Pen head, Colour colour, double height) {
  for (Pen side : head.BothSides()) {
    // The ear is drawn 100 tall and stretched upwards from its base, so `height` is its length in
    // the head's units: 84 for the cat puts the tip 84 from the base and the pink tip at 68 *
    // 0.84, about 57. The width stays the same.
    const Pen ear = side.At(62, -54, 1, 24).Stretched(1, height / 100);
    ear.Shape(Twin("0,-100! 30,-54 40,10!"), colour);
    ear.Shape(Twin("0,-68! 14,-42 20,10!"), kPink);
  }
}

}  // namespace

void DeerHead(Pen pen, const Pose& pose) {
  for (Pen side : pen.BothSides()) {
    // One beam and three tines, joined into a single path so that they are stroked together. The
    // skull drawn later covers the root at (36, -70).
    side.Swollen(Curve("36,-70 56,-130 92,-180 104,-236") + Curve("56,-130 32,-164 30,-198") +
                     Curve("70,-152 112,-146 142,-170") + Curve("96,-190 130,-200 148,-224"),
                 10, kBrown);
    side.Shape(LeafShape({62, -40}, {162, -76}, 58), kTan);
    side.Shape(LeafShape({76, -45}, {138, -67}, 24), kPink);
  }
  pen.Shape(Twin("0,-92 66,-66 88,4 70,66 0,92"), kTan);
  pen.Shape(Oval(0, 50, 70, 47), kSand);
  Eyes(pen.At(0, -20), 37, pose.mood);
  Mouth(pen.At(0, 62, 0.9), pose.mood);
  pen.Shape(Oval(0, 24, 29, 24), kRed);
  // For Hat::Own the deer shows a tuft of hair. Headwear below is then given no `own` hat and
  // draws nothing, so the two never appear together.
  if (pose.hat == Hat::Own)
    pen.Shape(Blob("-28,-84! -16,-108! -4,-98! 10,-116! 18,-98! 30,-84! 16,-62! 4,-72! -12,-60!"), kBrown);
  Headwear(pen.At(0, -76, 0.6), pose.hat);
}

void Deer(Pen pen, const Pose& pose) {
  Critter(pen, pose, {kTan, kSand, kBrown}, [&](Pen head) { DeerHead(head, pose); });
}

void Teddy(Pen pen, const Pose& pose) { Bear(pen, pose, {kTan, kSand, kTan}); }
void PolarBear(Pen pen, const Pose& pose) { Bear(pen, pose, {kWhite, kIce, kWhite}); }

void Fox(Pen pen, const Pose& pose) {
  const auto tail = [](Pen at) {
    // The white patch runs out to x = 200, well past the tail's tip at 150, so that no orange is
    // left at the end.
    at.Shape(Blob("0,-10! 54,-50 90,-120 150,-164! 166,-70 110,18 0,36!"), kOrange,
             Patch(Polygon("60,-120 104,-98 112,-70 136,-82 156,-50 200,-60 160,-200"), kWhite));
  };
  const auto head = [&](Pen at) {
    PointedEars(at, kOrange, 106);
    at.Shape(Twin("0,-86 72,-60 98,-6 126,26! 70,70 0,88"), kOrange,
             Patch(Twin("0,40! 26,14 70,6 140,24! 100,120! 0,120!"), kWhite));
    Eyes(at.At(0, -14), 42, pose.mood);
    Snout(at.At(0, 36, 0.9), pose.mood, kNavy);
    PerchedHat(at, pose);
  };
  Critter(pen, pose, {kOrange, kWhite, kBrown}, head, tail);
}

void Rabbit(Pen pen, const Pose& pose) {
  const auto head = [&](Pen at) {
    for (Pen side : at.BothSides()) {
      side.Shape(Oval(54, -136, 33, 86, 13), kSilver);
      side.Shape(Oval(53, -130, 15, 58, 13), kPink);
    }
    at.Shape(Twin("0,-86 68,-58 102,22 66,74 0,86"), kSilver);
    Eyes(at.At(0, -4), 40, pose.mood);
    Cheeks(at.At(0, 34), 64);
    Snout(at.At(0, 24, 0.9), pose.mood, kPink);
    PerchedHat(at, pose);
  };
  // The tail's centre is 48 right of the root at x = 70, thus at 118. With a radius of 32 it
  // reaches 150, clear of the body's side at about 108.
  Critter(pen, pose, {kSilver, kWhite, kWhite}, head, [](Pen at) { at.Shape(Fluffy(Circle(48, -10, 32), 22)); });
}

void Mouse(Pen pen, const Pose& pose) {
  const auto head = [&](Pen at) {
    for (Pen side : at.BothSides()) {
      side.Shape(Circle(98, -66, 60), kGrey);
      side.Shape(Circle(96, -62, 38), kPink);
    }
    at.Shape(Twin("0,-82 70,-54 94,12 54,68 0,88"), kGrey);
    Eyes(at, 34, pose.mood);
    Whiskers(at.At(0, 8, 0.9));
    Snout(at.At(0, 34, 0.9), pose.mood, kPink);
    // The mouse wears a Santa hat when the pose leaves the choice to the figure; the other furry
    // heads pass no hat of their own.
    PerchedHat(at, pose, Hat::Santa);
  };
  Critter(pen, pose, {kGrey, kSilver, kPink}, head,
          [](Pen at) { at.Shape(Tube(Curve("0,10 80,14 124,-40 120,-96 156,-120"), 20, 12), kPink); });
}

void Cat(Pen pen, const Pose& pose) {
  const auto head = [&](Pen at) {
    PointedEars(at, kGold, 84);
    at.Shape(Twin("0,-84 78,-56 108,16 70,72 0,86"), kGold, [](Pen inside, Box) {
      // The stripes begin at y = -130, above the crown at -84, so that they meet its edge without
      // a gap. The factor 0.8 leans the outer ones inwards: the right one runs from x = 32 to
      // 25.6.
      for (double x : {-32, 0, 32}) inside.Shape(LeafShape({x, -130}, {x * 0.8, -40}, 26), kOrange);
    });
    Eyes(at.At(0, -2), 42, pose.mood);
    Whiskers(at);
    Snout(at.At(0, 24, 0.9), pose.mood, kPink);
    PerchedHat(at, pose);
  };
  Critter(pen, pose, {kGold, kCream, kCream}, head,
          [](Pen at) { at.Shape(Tube(Curve("0,10 84,0 118,-60 128,-130"), 38), kGold, Stripes(kOrange, 24, 20)); });
}

void Puppy(Pen pen, const Pose& pose) {
  const auto head = [&](Pen at) {
    at.Shape(Twin("0,-88 72,-60 98,14 66,74 0,88"), kCream, Patch(Oval(44, -14, 33, 38), kTan));
    for (Pen side : at.BothSides()) side.Shape(Blob("56,-76! 110,-62 142,10 118,56 88,20 78,-36"), kBrown);
    Eyes(at.At(0, -10), 38, pose.mood);
    Snout(at.At(0, 24, 1.15), pose.mood, kNavy);
    PerchedHat(at, pose);
  };
  Critter(pen, pose, {kCream, kWhite, kTan}, head,
          [](Pen at) { at.Shape(Tube(Curve("0,10 70,-14 100,-80"), 40, 18), kBrown); });
}

void Penguin(Pen pen, const Pose& pose) {
  const auto torso = [&](Pen body) {
    body.Shape(Twin("0,-340 92,-300 140,-150 104,-48 0,-24"), kNavy);
    // With a cloth the white front itself turns into the red jumper, while the navy back and
    // flippers stay as they are.
    body.Shape(Twin("0,-300 64,-270 100,-150 72,-66 0,-46"), pose.cloth ? kRed : kWhite, pose.cloth);
  };
  const auto head = [&](Pen at) {
    at.Shape(Oval(0, 0, 110, 98), kNavy);
    at.Shape(Twin("0,-22! 38,-54 80,-20 80,42 0,90"));
    Eyes(at.At(0, 0), 38, pose.mood);
    Cheeks(at.At(0, 34), 56);
    // Only the lower half of the open beak is drawn here. The orange upper half follows and covers
    // its top.
    if (pose.mood == Mood::Laugh || pose.mood == Mood::Sing) at.Shape(Twin("0,28 18,30! 0,64!"), kWine);
    at.Shape(Twin("0,12 26,26! 0,46!"), kOrange);
    // Unlike in Critter, the scarf is drawn over the head, and it is worn with or without a cloth.
    Scarf(at.At(0, 92, 1.08), kRed);
    Headwear(at.At(0, -66), pose.hat, Hat::Bobble);
  };
  Assemble(pen,
           {.shoulder = {98, -252},
            .armLength = 124,
            .armWidth = 62,
            .sleeve = kNavy,
            .hand = Hand::Flipper,
            .handColour = kNavy,
            .hip = {48, -54},
            .legWidth = 30,
            .leg = kOrange,
            .foot = Foot::Webbed,
            .footColour = kOrange,
            .torso = torso,
            .head = head,
            .headY = -372},
           pose);
}

}  // namespace tinsel::art
