/*
 * Draws the small motifs that larger ones are built from; parcels, party things, sweets and toys
 * call them with a moved, scaled or turned pen. Shapes are laid from back to front, and
 * symmetrical ones are drawn once for each side. Inner highlights appear only above a certain
 * scale, so the same call serves for a tiny detail and for a large picture.
 */
#include "artwork/motifs/props.h"

namespace tinsel::art {

void Star(Pen pen, Colour colour) {
  pen.Shape(StarShape(0, 4, 100, 5, 0.52), colour);
  if (pen.Scale() > 0.36) pen.Fine().Shape(StarShape(0, 4, 50, 5, 0.52), kYellow);
}

void Sparkle(Pen pen) { pen.Shape(Twin("0,-100! 28,-28 100,0! 28,28 0,100!"), kYellow); }

void Heart(Pen pen, Colour colour) {
  pen.Shape(HeartShape(0, 0, 92), colour);
  if (pen.Scale() > 0.36) pen.Fine().Shape(HeartShape(0, 2, 50), kPink);
}

void Snowball(Pen pen) { pen.Shape(Circle(0, 0, 48)); }

// Joins six copies of one arm into a single outline. An arm's points run from the left of its foot
// to the right, and each copy is turned 60 degrees further, so the end of one leads to the start
// of the next. Reversing the points or the turn would make the outline cross itself.
void Snowflake(Pen pen) {
  const Path branched =
      Polyline("-10,-36 -10,-50 -29,-68 -21,-79 -9,-70 -12,-88 0,-100 12,-88 9,-70 21,-79 29,-68 10,-50 10,-36");
  // A simpler arm for small flakes, which also get a larger hub.
  const Path plain = Polyline("-12,-42 -25,-68 0,-100 25,-68 12,-42");
  std::vector<Point> outline;
  for (int i = 0; i < 6; ++i) {
    const Path arm = (pen.Scale() < 0.36 ? plain : branched).At(0, 0, 1, 60 * i);
    outline.insert(outline.end(), arm.contours[0].points.begin(), arm.contours[0].points.end());
  }
  pen.Fine().Shape(Polygon(outline));
  pen.Fine().Shape(Circle(0, 0, pen.Scale() < 0.36 ? 23 : 19), kIce);
}

void Holly(Pen pen) {
  const Path leaf = Twin("0,-100! 11,-83 27,-78! 22,-62 34,-48! 21,-35 24,-18! 9,-11 0,4!");
  for (double turn : {-62, 62, 180}) {
    pen.Turned(turn).Shape(leaf, kGreen);
    // Each vein follows its own leaf, so a later leaf can cover it.
    if (pen.Scale() > 0.5) pen.Turned(turn).Detail(Polyline("0,0 0,-74"));
  }
  // The berries come last to hide where the leaves meet.
  for (Point berry : {Point{0, -17}, {-15, 7}, {15, 7}}) pen.Shape(Circle(berry.x, berry.y, 17), kRed);
}

void Bow(Pen pen, Colour colour) {
  for (Pen side : pen.BothSides()) {
    side.Shape(Blob("-4,0! 14,48 34,92! 46,68! 74,72! 44,36 16,-8!"), colour);
    side.Shape(Blob("8,-12! 46,-48 86,-50 96,-8 74,26 8,10!"), colour);
    if (pen.Scale() > 0.45) side.Fine().Shape(Blob("14,-2! 44,-22 62,-16 50,2"), kWine);
  }
  // The knot covers the inner ends of tails and loops.
  pen.Shape(Rect(-18, -21, 36, 40, 14), colour);
}

void CandyCane(Pen pen) {
  pen.Shape(Tube(Curve("22,84 22,20 22,-48 -8,-82 -38,-44"), 28), kWhite, Stripes(kRed, 17, -35));
}

void Note(Pen pen) {
  // Head and stem overlap, so they are merged to read as one silhouette.
  pen.Merged(Oval(-30, 52, 40, 31, -20) + Blob("-8,50! -8,-84! 12,-84! 36,-56 62,-22 52,14! 38,-16 10,-34! 10,46!"),
             kPurple);
}

void Cloud(Pen pen) {
  pen.Merged(Rect(-96, -4, 192, 44, 22) + Circle(-46, -4, 30) + Circle(2, -14, 42) + Circle(50, 0, 28));
}

void Bauble(Pen pen, Colour colour, const Ornament& ornament) {
  pen.Line(Circle(0, -126, 14));
  pen.Shape(Rect(-22, -120, 44, 32, 6), kGold);
  // The ball reaches up to -100 and covers the foot of the cap, which ends at -88.
  pen.Shape(Circle(0, 0, 100), colour, ornament);
}

void Bell(Pen pen, Colour colour) {
  pen.Shape(Circle(0, -80, 18), colour);
  // The clapper goes before the body, so only its lower part shows.
  pen.Shape(Circle(0, 72, 21), kOrange);
  pen.Shape(Twin("0,-76 42,-54 54,6 76,54! 0,60"), colour, Patch(Band(Curve("-80,6 0,16 80,6"), 20), kRed));
  pen.Shape(Tube(Curve("-72,52 0,60 72,52"), 20), colour);
}

// The body starts 20 below the top and the lid is 32 deep, so they overlap by 12: at height 130
// the body spans -110 to 0 and the lid -130 to -98. The height must be more than 20. The bow is
// drawn before the lid, which hides its foot.
void Gift(Pen pen, const Wrapping& wrapping) {
  const double w = wrapping.width, h = wrapping.height;
  pen.Shape(Rect(-w / 2, -h + 20, w, h - 20, 5), wrapping.paper, wrapping.ornament);
  pen.Shape(Rect(-15, -h + 20, 30, h - 20), wrapping.ribbon);
  for (Pen side : pen.At(0, -h).BothSides()) {
    side.Shape(Blob("0,0! 22,-42 54,-50 62,-20 36,-2"), wrapping.ribbon);
    // Paper colour inside the loop sets it off from the ribbon.
    if (pen.Scale() > 0.7) side.Fine().Shape(Blob("8,-6! 30,-30 44,-30 38,-16"), wrapping.paper);
  }
  pen.Shape(Circle(0, -h - 7, 16), wrapping.ribbon);
  pen.Shape(Rect(-w / 2 - 9, -h, w + 18, 32, 6), wrapping.paper);
  pen.Shape(Rect(-18, -h, 36, 32), wrapping.ribbon);
}

void FirTree(Pen pen, Fir look) {
  pen.Shape(Rect(-24, -60, 48, 60, 5), kBrown);
  const Path tier = Twin("0,-190! 58,-88 140,-14! 104,2 72,-8! 38,10 0,-2!");
  const Path snow = Blob("-150,-200! 150,-200! 150,-70! 84,-56 56,-44 28,-56 0,-40 -28,-56 -56,-44 -84,-56 -150,-70!");
  constexpr Colour kBalls[] = {kRed, kGold, kSky};
  const double rise[] = {-48, -160, -268}, size[] = {1, 0.82, 0.62};
  for (int i = 0; i < 3; ++i) {
    // Higher tiers are narrower and flatter, and each is drawn over the one below. The tip of the
    // last is at -268 - 190 * 0.7, or about -401.
    const Pen level = pen.At(0, rise[i]).Stretched(size[i], 1 - 0.15 * i);
    level.Shape(tier, i % 2 ? kGreen : kPine, [&](Pen inside, Box) {
      if (look == Fir::Snowy) inside.Shape(snow, kWhite);
      if (look == Fir::Trimmed) inside.Shape(Band(Curve("-120,-58 0,-66 90,-112"), 17), kGold);
    });
    if (look != Fir::Trimmed) continue;
    // Integer division gives three balls on the lower tiers and two on the top one.
    for (int ball = 0; ball < 3 - i / 2; ++ball) {
      const double x = i == 2 ? 52 * ball - 26 : 70 * size[i] * (ball - 1);
      // Uses pen, not level, so that the stretch does not squash the balls. Adding i shifts the
      // colours by one for each tier.
      pen.Shape(Circle(x, rise[i] - 29 + 3 * i, 15 - i), kBalls[(ball + i) % 3]);
    }
  }
  if (look == Fir::Trimmed) Star(pen.At(0, -408, 0.44));
}

}  // namespace tinsel::art
