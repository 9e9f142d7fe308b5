/*
 * Draws animals from layered shapes, where what is drawn later covers what came before. The ground
 * is at y = 0 and up is negative. Hoofed animals except the sheep share FourLegged, which draws
 * legs and trunk and returns a pen that has sunk with the trunk if the animal lies. Tails come
 * before that call, to lie behind the trunk; cloths and heads come after it and must use the
 * returned pen.
 */
#include "artwork/figures/animals.h"

#include "artwork/figures/critters.h"
#include "artwork/figures/face.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

struct Frame {
  Path trunk;  ///< As when standing.
  double legLength, legWidth, stance;
  Colour coat, hoof;
  Ornament markings = {};
};

// The hoof follows the end of the leg. A heading of 90 leaves it unturned, and a leg width of 40
// leaves it at its drawn size; a width of 50 scales it by 1.25.
void Leg(Pen pen, const Frame& frame, const Path& spine) {
  pen.Shape(Band(spine, frame.legWidth * 1.35, frame.legWidth * 0.85), frame.coat);
  const Station end = spine.Along(1);
  pen.At(end.at, frame.legWidth / 40, end.heading - 90).Shape(Polygon("-19,-26 19,-26 24,2 -24,2", 6), frame.hoof);
}

/// Draws legs and trunk, and gives the pen for whatever rides on the trunk.
Pen FourLegged(Pen pen, const Frame& frame, Gait gait) {
  // Lying lowers the trunk by the leg length less 16, so 136 gives 120. Callers repeat that number
  // for the tails they draw beforehand, and it must change along with the leg length. The two
  // folded legs use the pen that was not lowered, which keeps them on the ground, and lie over the
  // trunk.
  const double x = frame.stance, h = frame.legLength;
  if (gait == Gait::Lie) {
    const Pen lowered = pen.At(0, h - 16);
    lowered.Shape(frame.trunk, frame.coat, frame.markings);
    Leg(pen, frame, Curve({{-x - 20, -30}, {-x + 30, -20}, {-x + 84, -20}}));
    Leg(pen, frame, Curve({{x - 24, -30}, {x + 30, -20}, {x + 92, -20}}));
    return lowered;
  }
  // Each leg's knee and hoof, in leg lengths from where it would stand: far hind, far fore, near hind, near fore.
  struct Step {
    Point knee, hoof;
  };
  // The gait's value picks the row, so the gaits that get here must have the values 0 to 2 in this
  // order. Lie has no row and has returned above.
  constexpr Step kSteps[][4] = {
      {{{0.05, -0.5}, {0.1, 0}}, {{-0.05, -0.5}, {-0.08, 0}}, {{-0.08, -0.5}, {-0.06, 0}}, {{0.03, -0.5}, {0.03, 0}}},
      {{{0.14, -0.5}, {0.2, 0}},
       {{-0.06, -0.5}, {-0.2, 0}},
       {{-0.14, -0.5}, {-0.32, -0.03}},
       {{0.34, -0.66}, {0.36, -0.16}}},
      {{{-0.3, -0.62}, {-0.8, -0.3}},
       {{0.56, -0.72}, {0.8, -0.3}},
       {{-0.44, -0.86}, {-0.98, -0.72}},
       {{0.56, -1.04}, {1.0, -0.76}}}};
  // In the order of the steps, with the far legs set inwards: a stance of 96 gives -60, 56, -96
  // and 96.
  const double hips[] = {-x + 36, x - 40, -x, x};
  for (int i = 0; i < 4; ++i) {
    const Step& step = kSteps[static_cast<int>(gait)][i];
    const Point foot{hips[i], 0};
    // The leg starts 50 above its own length, so that the trunk, drawn afterwards, hides its top.
    // In the second row, a near foreleg of length 136 at 96 has its knee near (142, -90) and its
    // hoof near (145, -22), off the ground.
    Leg(pen, frame, Curve({{hips[i], -h - 50}, foot + step.knee * h, foot + step.hoof * h}));
  }
  pen.Shape(frame.trunk, frame.coat, frame.markings);
  return pen;
}

// The belly lies between -122 and -140, which suits the leg length of 136 that both users of this
// trunk pass. Other lengths need another trunk, like the camel's.
Path HoofedTrunk() {
  return Blob("-150,-210 -100,-268 10,-266 66,-290 84,-350! 170,-340! 160,-230 116,-140 0,-122 -116,-136");
}

// The gold layer goes first and reaches down to 102, while the cloth ends at 82, so a border of it
// stays visible.
void SaddleCloth(Pen pen, Colour colour, const Ornament& ornament) {
  pen.Shape(Fluffy(Twin("0,8 70,8 74,72 0,102"), 26), kGold);
  pen.Shape(Twin("0,-10 62,-12! 58,58 0,82"), colour, ornament);
}

void Nostrils(Pen head, double y) {
  for (Pen side : head.BothSides()) side.Fill(Oval(22, y, 5, 8, -15), kInk);
  Mouth(head.At(0, y + 22, 0.9), Mood::Smile);
}

// To be called before the body is drawn, which then covers the tops of the legs.
void BirdLegs(Pen pen) {
  for (double x : {-24, 26}) pen.At(x, 0).Fine().Swollen(Polyline("0,-50 0,-5") + Polyline("-14,-4 20,-4"), 4, kOrange);
}

}  // namespace

void Reindeer(Pen pen, Gait gait, const Pose& pose) {
  pen.At(0, gait == Gait::Lie ? 120 : 0).Shape(LeafShape({-128, -226}, {-196, -292}, 46), kSand);
  const Pen body =
      FourLegged(pen, {HoofedTrunk(), 136, 38, 96, kTan, kBrown, Patch(Oval(0, -112, 100, 44), kSand)}, gait);
  // The caller's cloth pattern wins; stars are the fallback.
  SaddleCloth(body.At(-36, -262), kRed, pose.cloth ? pose.cloth : Stars(kCream, 52));
  body.Shape(Tube(Curve("66,-286 112,-256 162,-262"), 26), kGreen);
  body.Shape(Circle(128, -228, 21), kGold, Patch(Rect(100, -234, 60, 11), kOrange));
  // The tilt is added to a lean of 4, so a tilt of -4 sets the head straight.
  DeerHead(body.At(134, -376, 0.98, pose.tilt + 4), pose);
}

void Donkey(Pen pen, Gait gait) {
  const Pen rear = pen.At(0, gait == Gait::Lie ? 120 : 0);
  rear.Swollen(Curve("-140,-226 -172,-210 -182,-170"), 6, kGrey);
  rear.Shape(LeafShape({-180, -184}, {-190, -118}, 34), kNavy);
  rear.Shape(Fluffy(Tube(Curve("30,-268 62,-306 72,-370"), 40), 26), kNavy);
  const Pen body = FourLegged(pen, {HoofedTrunk(), 136, 42, 96, kGrey, kNavy}, gait);
  SaddleCloth(body.At(-40, -262), kBlue, Zigzags(kCream, 20));
  const Pen head = body.At(138, -356, 1, 6);
  // The ears come before the head, whose outline then covers their roots.
  for (Pen side : head.BothSides()) {
    side.Shape(LeafShape({34, -56}, {92, -204}, 62), kGrey);
    side.Shape(LeafShape({42, -76}, {80, -174}, 26), kPink);
  }
  head.Shape(Twin("0,-90 58,-66 76,0 64,70 0,100"), kGrey);
  head.Shape(Oval(0, 60, 68, 49), kSilver);
  head.Shape(Fluffy(Oval(0, -84, 30, 20), 22), kNavy);
  Eyes(head.At(0, -16), 34, Mood::Smile);
  Nostrils(head, 48);
}

void Ox(Pen pen, Gait gait) {
  const Pen rear = pen.At(0, gait == Gait::Lie ? 120 : 0);
  rear.Swollen(Curve("-150,-236 -184,-214 -192,-170"), 6, kTan);
  rear.Shape(LeafShape({-190, -184}, {-198, -122}, 34), kBrown);
  // Both patches form one path and are passed as the trunk's markings, so they sink with it when
  // the ox lies down.
  const Path patches =
      Blob("-120,-290 -40,-280 -44,-220 -90,-196 -132,-226") + Blob("-10,-190 40,-180 56,-120 -30,-110");
  const Pen body = FourLegged(pen,
                              {Blob("-164,-210 -110,-280 20,-286 130,-290 164,-210 120,-130 0,-116 -124,-130"), 136, 50,
                               98, kTan, kNavy, Patch(patches, kBrown)},
                              gait);
  const Pen head = body.At(132, -306, 1, -4);
  for (Pen side : head.BothSides()) {
    side.Shape(Blob("40,-74! 78,-92 92,-136! 114,-88 68,-46!"), kCream);
    side.Shape(LeafShape({66, -30}, {150, -22}, 50), kBrown);
  }
  head.Shape(Twin("0,-86 64,-64 84,0 70,60 0,90"), kTan);
  head.Shape(Oval(0, 54, 80, 48), kPink);
  head.Shape(Fluffy(Oval(0, -80, 36, 18), 24), kBrown);
  Eyes(head.At(0, -20), 36, Mood::Smile);
  Nostrils(head, 42);
}

// Does without FourLegged. Standing, its straight legs reach up to -100, beneath the wool. Lying,
// it has no legs, and the wool's oval sinks by 60, from a lower edge of -68 to -8, just above the
// ground.
void Sheep(Pen pen, Gait gait) {
  const double drop = gait == Gait::Lie ? 60 : 0;
  pen.Shape(Fluffy(Circle(-140, drop - 170, 22), 20));
  if (gait != Gait::Lie)
    for (double x : {-46, 34, -84, 72})
      pen.Shape(Rect(x - 15, -100, 30, 100, 9), kSand, Patch(Rect(x - 20, -24, 40, 30), kNavy));
  const Pen body = pen.At(0, drop);
  body.Shape(Fluffy(Oval(0, -150, 130, 82), 46));
  // The first point alone names its type, and the type of the whole list is deduced from it.
  for (Point curl : {Point{-74, -160}, {-18, -186}, {-26, -118}, {40, -122}})
    body.Detail(Spiral(curl.x, curl.y, 16, 1.2));
  const Pen head = body.At(112, -208, 0.72, 6);
  for (Pen side : head.BothSides()) side.Shape(LeafShape({56, -36}, {146, 4}, 52), kSand);
  head.Shape(Twin("0,-80 62,-52 74,14 46,72 0,88"), kSand);
  head.Shape(Fluffy(Oval(0, -70, 66, 32), 36));
  Eyes(head.At(0, 4), 32, gait == Gait::Lie ? Mood::Asleep : Mood::Smile);
  head.Shape(Twin("0,28 13,31 0,46!"), kPink);
  Mouth(head.At(0, 54, 0.7), Mood::Smile);
}

void Camel(Pen pen, Gait gait) {
  // The legs are 206 long here, so the tail sinks by 190 rather than 120.
  const Pen rear = pen.At(0, gait == Gait::Lie ? 190 : 0);
  rear.Swollen(Curve("-166,-310 -196,-290 -204,-250"), 6, kStraw);
  rear.Shape(LeafShape({-202, -262}, {-210, -200}, 30), kBrown);
  // Neck and head are part of this outline, so the face below is placed with the body's pen and
  // has no head pen of its own.
  const Path trunk = Blob(
      "-178,-280 -130,-356 -40,-428 44,-376 104,-344 146,-390 152,-490 184,-562 250,-566 312,-530 "
      "316,-480 232,-470! 220,-350 140,-230 0,-192 -130,-206");
  const Pen body = FourLegged(pen, {trunk, 206, 38, 100, kStraw, kTan}, gait);
  SaddleCloth(body.At(-36, -412, 1.45), kPurple, Checks(kGold, 26, 45));
  body.Shape(LeafShape({184, -540}, {138, -590}, 32), kStraw);
  body.Shape(Band(Curve("264,-562 254,-520 256,-470"), 15), kRed);
  body.Shape(Band(Curve("146,-410 186,-394 228,-398"), 20), kRed);
  Eyes(body.At(218, -526), 0, Mood::Smile);
  body.Dot(298, -520, 5);
  body.Detail(Curve("276,-498 294,-491 318,-494"));
}

void Robin(Pen pen, const Pose& pose) {
  BirdLegs(pen);
  // With the 18 added, the feathers turn by 40, 18 and -4.
  for (double turn : {22, 0, -22}) pen.At(-84, -122, 1, turn + 18).Shape(LeafShape({0, 0}, {-112, 0}, 40), kBrown);
  // A second piece of beak, below the usual one, appears when the robin sings.
  if (pose.mood == Mood::Sing) pen.Shape(Polygon("104,-180 146,-160 100,-158"), kGold);
  pen.Shape(Polygon("100,-204 156,-190 104,-174", 3), kGold);
  pen.Shape(Blob("-112,-130 -52,-186 -16,-242 50,-256 106,-206 116,-124 66,-50 -44,-48"), kTan, [](Pen inside, Box) {
    inside.Shape(Oval(20, -50, 100, 56), kCream);
    inside.Shape(Blob("120,-240 50,-224 22,-170 40,-104 130,-84"), kRed);
  });
  pen.Shape(Blob("-104,-112! -46,-164 4,-150 4,-106 -44,-88"), kBrown, Scales(kBrown, 36));
  Eyes(pen.At(68, -196, 0.9), 0, pose.mood);
  Headwear(pen.At(36, -244, 0.56, -10).Flipped(), pose.hat);
}

void Owl(Pen pen, const Pose& pose) {
  pen.Shape(Twin("0,-296 56,-292 108,-328! 110,-250 124,-130 80,-28 0,-8"), kTan);
  pen.Shape(Oval(0, -96, 72, 74), kCream, Scales(kCream, 38));
  for (Pen side : pen.BothSides()) {
    side.Shape(Blob("108,-190! 140,-130 116,-44! 80,-116"), kBrown, Stripes(kTan, 20, 20));
    side.Shape(Circle(49, -220, 49), kCream);
    if (pose.mood != Mood::Asleep) side.Shape(Circle(47, -220, 31), kGold);
    // The middle toe comes last and overlaps both of its neighbours.
    for (double toe : {22, 58, 40}) side.Shape(Oval(toe, -10, 11, 16), kOrange);
  }
  // The scale applies to the spacing too: 33 times 1.4 is about 46, which centres the eyes on the
  // discs at 47 and 49.
  Eyes(pen.At(0, -220, 1.4), 33, pose.mood);
  pen.Shape(Twin("0,-204 17,-188! 0,-154!"), kOrange);
  Headwear(pen.At(0, -292, 0.78), pose.hat);
}

void Dove(Pen pen) {
  // Used twice: the far wing, smaller and turned by 42, goes behind tail and body, and the near
  // one goes over them.
  const auto wing = [](Pen at) {
    // From the first feather to the fifth, the length grows from 84 to 120 and the angle from 192
    // to 236, while the root climbs from 0 to -80. The blob drawn afterwards covers the roots.
    for (int i = 0; i < 5; ++i) {
      const Point root{-10.0 + 3 * i, -20.0 * i};
      at.Shape(Tube(Segment(root, root + Polar(84 + 9 * i, 192 + 11 * i)), 36, 25));
    }
    at.Shape(Blob("26,10! 34,-50 4,-112 -24,-104 -34,-70! -48,-52 -42,-30! -48,-6 -20,18"), kIce);
  };
  wing(pen.At(58, -12, 0.86, 42));
  // The middle feather comes last, on top of the outer two.
  for (double turn : {-46, 0, -23}) pen.At(-70, 52, 1, turn).Shape(Tube(Segment({0, 0}, {-100, 0}), 24, 42));
  pen.Shape(Polygon("142,-36 180,-18 142,-8", 3), kOrange);
  pen.Shape(Blob("-96,52! -20,4 56,-14 94,-58 140,-46 146,0 100,70 0,92"));
  wing(pen.At(14, 20));
  pen.Dot(118, -26, 6.5);
}

}  // namespace tinsel::art
