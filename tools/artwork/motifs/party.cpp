/*
 * Draws the things of a New Year's party as stacks of flat shapes, with the parts at the back
 * first and those that hide joins last. Many functions ask the pen for its scale and leave out or
 * simplify fine detail when the picture will be small. As a nested pen carries its own scale, a
 * motif placed inside another makes that choice for its final size. Where an ornament may be
 * passed in, an empty one gives way to a default pattern.
 */
#include "artwork/motifs/party.h"

#include "artwork/kit/lettering.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {

// Larger bursts get more rays. Widths are divided by their number so that the rings stay about
// equally full: a drop is drawn as given with 12 rays, 1.5 times as wide with 8 and 0.75 times
// with 16.
void Firework(Pen pen, int kind) {
  const int rays = pen.Scale() > 2.4 ? 16 : pen.Scale() > 0.9 ? 12 : 8;
  const Path drop = Twin("0,-100 8,-93 7,-85! 0,-28!").Stretched(12.0 / rays, 1);
  // Sparks are placed at distance 0 from the centre, so their own y values, such as -28 to -100,
  // set how far out they sit. The phase shifts one ring against another.
  const auto ring = [&](const Path& spark, Colour colour, double phase = 0) {
    Around(
        pen.Fine(), rays, 0, [&](Pen at) { at.Shape(spark, colour); }, phase);
  };
  switch (kind % 4) {
    case 0:
      ring(drop, kRed);
      ring(Circle(0, -70, 66.0 / rays), kGold, 0.5);
      break;
    case 1:
      ring(Polygon("0,-24 6,-72 -6,-72").Stretched(12.0 / rays, 1), kTeal);
      ring(StarShape(0, -86, 160.0 / rays), kGold);
      break;
    case 2:
      ring(Blob("0,-26! 4,-70 28,-92 31,-80 14,-64"), kPurple);
      ring(Circle(6, -94, 56.0 / rays), kPink);
      break;
    // Takes remainder 3, and also the negative remainders of a negative kind.
    default:
      ring(LeafShape({0, -58}, {0, -100}, 170.0 / rays), kOrange);
      ring(drop.At(0, -4, 0.68), kYellow, 0.5);
  }
  pen.Shape(StarShape(0, 0, 20, kind % 2 ? 5 : 8, 0.55), kGold);
}

void Rocket(Pen pen, const Ornament& ornament) {
  pen.Shape(Twin("0,40! 18,40! 28,76! 13,68! 0,102!"), kOrange);
  pen.Fine().Shape(Twin("0,40! 9,40! 0,76!"), kYellow);
  for (Pen side : pen.BothSides()) side.Shape(Polygon("22,4 46,34 46,56 22,42", 3), kGold);
  // Covers the inner ends of the fins, which start at 22, and the top of the flame, which starts
  // at 40 while the body ends at 44.
  pen.Shape(Rect(-24, -52, 48, 96, 3), kBlue, ornament ? ornament : Stripes(kWhite, 16, -30));
  pen.Shape(Polygon("0,-102 36,-48 -36,-48", 5), kRed);
}

void ClockFace(Pen pen) {
  const bool hasNumbers = pen.Scale() > 1.7;
  pen.Shape(Circle(0, 0, 100), kGold);
  pen.Shape(Circle(0, 0, 89), kCream);
  if (hasNumbers) pen.Fine().Shape(Circle(0, 0, 51), kYellow);
  for (int hour = 1; hour <= 12; ++hour) {
    // Angle 0 points right and grows clockwise, hence the -90: twelve lands at 270, which is the
    // top, and three at 0.
    const Pen mark = pen.At(Polar(70, hour * 30 - 90));
    if (hasNumbers)
      Lettering(mark, std::to_string(hour), 27, 19, {.colour = kNavy});
    else
      mark.Shape(Circle(0, 0, hour % 3 ? 6.5 : 10), kRed);
  }
  // The longer minute hand is turned back 30 degrees to the eleven, while the hour hand below
  // stays upright.
  pen.Turned(-30).Shape(Twin("0,-60! 7,-42! 4,0! 0,0!"), kNavy);
  pen.Shape(Twin("0,-48! 10,-30! 4,-26! 4,0! 0,0!"), kNavy);
  pen.Shape(Circle(0, 0, 9), kRed);
}

void AlarmClock(Pen pen) {
  // Replacing the pen itself passes the finer line on to everything that follows, the face
  // included.
  if (pen.Scale() < 1.3) pen = pen.Fine();
  pen.Shape(Band(Arc(0, -62, 32, 195, 345), 7), kSilver);
  for (Pen side : pen.At(0, 14).BothSides()) {
    side.Shape(Tube(Polyline("36,50 52,70"), 12), kGold);
    side.Turned(33).Shape(Rect(-5, -106, 10, 44, 4), kSilver);
    side.Turned(33).Shape(Twin("0,-100 20,-92 29,-74! 0,-74!"), kRed,
                          pen.Scale() > 2 ? Rays(kGold, {0, -108}, 12) : nullptr);
  }
  // Drawn after the legs and bells to hide their inner ends.
  pen.Shape(Circle(0, 14, 70), kRed);
  // At 0.62 the numerals appear only once the clock's own scale passes about 2.74.
  ClockFace(pen.At(0, 14, 0.62));
}

void Hourglass(Pen pen) {
  const bool isLarge = pen.Scale() > 2;
  pen.Shape(Twin("0,-78! 34,-78! 36,-42 6,-4 36,36 34,72! 0,72!"), kIce, [&](Pen inside, Box) {
    // One outline holds the sand above, a thread 2.5 to each side of the middle, and the heap
    // below. It is wider than the glass, so the glass sets its edge.
    inside.Shape(Twin("0,-34 50,-42! 50,-8! 2.5,-4! 2.5,30! 50,56! 50,80! 0,80!"), kGold,
                 isLarge ? Stars(kYellow, 15) : nullptr);
  });
  for (Pen side : pen.BothSides()) side.Shape(Rect(45, -78, 11, 152), kTan, Stripes(kCream, 10, 35));
  // The caps are 18 thick, so the lower one spans 72 to 90. They come last to cover the ends of
  // the posts at -78 and 74.
  for (double y : {-86, 81})
    Braid(pen, Segment({-63, y}, {63, y}), 18, isLarge ? Trim::Diamonds : Trim::Plain, kBrown, kGold);
}

void Flute(Pen pen) {
  pen.Shape(Twin("0,10! 5,10! 5,68! 12,79 30,84! 30,90! 0,90!"), kIce);
  pen.Shape(Twin("0,-94! 24,-94! 26,-30 0,20"), kIce, [](Pen inside, Box) {
    inside.Shape(Blob("-40,-66! -12,-72 12,-64 40,-70! 40,30! -40,30!"), kYellow);
    // Small glasses stop here, without bubbles.
    if (inside.Scale() < 0.8) return;
    for (Point bubble : {Point{-10, -52}, {10, -42}, {-7, -26}, {8, -12}, {-3, 3}})
      inside.Shape(Circle(bubble.x, bubble.y, 4.6));
  });
}

void Bottle(Pen pen) {
  pen.Shape(Rect(-11, -100, 22, 20, 7), kTan);
  pen.Shape(Twin("0,-84! 9,-84! 12,-44 30,2 31,40 31,84! 25,90! 0,90!"), kPine, [](Pen inside, Box) {
    inside.Shape(Twin("0,-90! 30,-90! 30,-42! 0,-26!"), kGold, Ruled(11, 30));
    inside.Shape(Rect(-40, 14, 80, 60), kCream);
    // Star has a second parameter, so a lambda is needed to make it a motif that takes just a pen.
    inside.Shape(Oval(0, 44, 22, 23), kRed, Badge([](Pen at) { Star(at); }));
  });
  // Hides the join of cork and neck.
  pen.Shape(Rect(-13, -86, 26, 8, 3), kGold);
}

void PartyBalloon(Pen pen, const Ornament& ornament) {
  pen.Shape(Polygon("0,68 13,92 -13,92", 4), kRed);
  pen.Shape(Twin("0,-98 72,-26 38,52 0,76"), kRed,
            ornament ? ornament : Patch(LeafShape({-52, -22}, {-18, -76}, 18), kWhite));
}

void PartyHat(Pen pen, const Ornament& ornament) {
  pen.Shape(Twin("0,-76! 56,68! 0,78"), kTeal, ornament ? ornament : Stripes(kYellow, 20, -20));
  pen.Shape(Fluffy(Tube(Curve("-50,70 0,78 50,70"), 16), 16), kPink);
  pen.Shape(Fluffy(Circle(0, -80, 15), 12), kPink);
}

void Streamer(Pen pen) {
  for (int i = 0; i < 4; ++i) {
    // The right end of a piece spans 30 to 54, and the next one, mirrored and 42 lower, starts
    // there at 42 - 12 to 42 + 12, so the ribbon runs on unbroken.
    const Pen turn = pen.At(0, -84 + 42 * i);
    (i % 2 ? turn.Flipped() : turn).Shape(Blob("-26,-12! 4,6 26,30! 26,54! -4,36 -26,12!"), i % 2 ? kPink : kPurple);
  }
}

void Popper(Pen pen) {
  Streamer(pen.At(42, -42, 0.45, 45));
  pen.Shape(StarShape(-8, -70, 20), kGold);
  pen.Shape(StarShape(72, 10, 20), kGold);
  for (Point spot : {Point{-14, -36}, {38, 10}, {22, -80}, {80, -26}}) pen.Shape(Circle(spot.x, spot.y, 8), kRed);
  // The turn is about the point of the cone, which stays at (-60, 70); the mouth ends up near (0,
  // 3), in front of what bursts out.
  const Pen cone = pen.At(-60, 70, 1, 42);
  cone.Shape(Polygon("0,0 -32,-90 32,-90", 4), kTeal, Zigzags(kYellow, 15));
  cone.Shape(Oval(0, -90, 32, 10), kNavy);
}

void PartyMask(Pen pen) {
  const bool isLarge = pen.Scale() > 2;
  // From the outside in, so that the gold plume in the middle lies on top.
  for (double degrees : {-52, 52, -26, 26, 0}) {
    const Pen plume = pen.At(0, 8, 1, degrees);
    plume.Shape(LeafShape({}, {0, -104}, 30), degrees == 0 ? kGold : kTeal, [&](Pen inside, Box) {
      // The scale test sits in the loop condition, so small masks draw no barbs; large ones get
      // seven.
      for (double y = -84; isLarge && y < 0; y += 13) inside.Line(Polyline("-20,-16 0,0 20,-16").At(0, y));
      inside.Line(Polyline("0,0 0,-104"));
    });
  }
  const Path mask = Twin("0,8 44,-6 96,-14! 84,36 44,62 0,44");
  // A slightly larger copy behind the mask shows as a lace edge.
  if (isLarge) pen.Shape(Fluffy(mask.At(0, -1, 1.02), 9, 0.5), kCream);
  pen.Shape(mask, kPurple, isLarge ? Checks(kLilac, 12, 45) : nullptr);
  for (Pen side : pen.BothSides()) {
    if (isLarge) side.Shape(LeafShape({12, 32}, {80, 10}, 36), kGold);
    side.Shape(LeafShape({22, 29}, {70, 14}, 22));
  }
  pen.Shape(Polygon("0,-12 11,4 0,20 -11,4"), kRed);
}

void MirrorBall(Pen pen) {
  pen.Shape(Rect(-12, -100, 24, 20, 4), kGrey);
  pen.Shape(Circle(0, 4, 88), kSilver, [](Pen inside, Box) {
    const double step = inside.Scale() > 1.5 ? 16 : 30;
    for (double degrees = step / 2; degrees < 70; degrees += step) {
      // The sine crowds the lines towards the rim, as on a real sphere: steps of 30 start at 15
      // and give 23 and 62 out of 88.
      const double reach = 88 * std::sin(Radians(degrees));
      inside.Line(Oval(0, 4, reach, 88));
      for (double y : {-reach, reach}) inside.Line(Curve("-95,-4 0,7 95,-4").At(0, y + 2));
    }
    inside.Shape(Oval(0, -84, 36, 12) + Oval(0, 93, 36, 9), kGrey);
  });
}

void Horseshoe(Pen pen) {
  Braid(pen, Curve("-42,-76 -64,8 0,70 64,8 42,-76"), 36, Trim::Beads, kGold, kCream);
  for (Pen side : pen.BothSides()) side.At(43, -78, 1, -22).Shape(Rect(-22, -9, 48, 18, 6), kOrange);
}

void Clover(Pen pen) {
  pen.Shape(Tube(Curve("0,0 2,60 18,94"), 11), kPine);
  Around(
      pen.At(0, -8), 4, 42,
      [](Pen leaf) {
        leaf.Shape(HeartShape(0, 0, 44), kGreen);
        // The inner heart is dropped on small leaves.
        if (leaf.Scale() > 0.6) leaf.Fine().Shape(HeartShape(0, 10, 24), kMint);
      },
      0.5);
}

}  // namespace tinsel::art
