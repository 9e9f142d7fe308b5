/*
 * Draws hanging and standing decorations around the origin, each from a few layered shapes. Where
 * a caller can pass an ornament, Or usually replaces an empty one with the default pattern. Many
 * steps look at the pen's scale, adding fine lines, holes and highlights when the drawing is large
 * enough to show them. Loops, caps and cuffs are placed in the painting order so that they cover,
 * or are covered at, the joins.
 */
#include "artwork/motifs/decorations.h"

#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

/// The metal cap and loop of a bauble whose glass begins at y = -74.
void Cap(Pen pen) {
  // The smaller circle makes a hole in the loop. Up to a scale of 1.8 an empty path is added in
  // its place and the loop stays solid.
  pen.Shape(Circle(0, -91, 9) + (pen.Scale() > 1.8 ? Circle(0, -91, 4.5) : Path{}), kSilver);
  pen.Shape(Polygon("-12,-87 12,-87 16,-68 -16,-68", 3), kGold, pen.Scale() > 1.6 ? Ruled(8, 90) : nullptr);
}

// Returns a copy, so a default pattern built within the call expression can be used afterwards.
// Both arguments are evaluated even when the chosen one wins.
Ornament Or(const Ornament& chosen, const Ornament& usual) { return chosen ? chosen : usual; }

}  // namespace

void RoundBauble(Pen pen, const Ornament& ornament) {
  // The glass spans y = -72 to 96 and the cap reaches down to -68, so the cap must come afterwards
  // to cover the join.
  pen.Shape(Circle(0, 12, 84), kRed, Or(ornament, Banded({Trim::Plain, Trim::Stars, Trim::Plain})));
  Cap(pen);
}

void DropBauble(Pen pen, const Ornament& ornament) {
  pen.Shape(Twin("0,-76 22,-68 54,-8 26,56 0,102!"), kTeal,
            Or(ornament, Banded({Trim::Plain, Trim::Plain, Trim::Diamonds, Trim::Plain, Trim::Plain, Trim::Plain})));
  Cap(pen);
}

void OnionBauble(Pen pen, const Ornament& ornament) {
  const Path glass = Twin("0,-74! 14,-70! 36,-46 82,4 40,56 0,100!");
  // The default pattern holds `glass` by reference, so it is valid only during this call. The
  // wider copy must be painted first, or it would hide the narrow one.
  pen.Shape(glass, kPurple, Or(ornament, [&](Pen inside, Box) {
              inside.Shape(glass.Stretched(0.64, 1), kLilac);
              inside.Shape(glass.Stretched(0.24, 1), kPurple);
            }));
  Cap(pen);
}

void Icicle(Pen pen) {
  pen.Shape(Twin("0,-74 24,-50 14,30 0,104!"), kSky, Stripes(kWhite, 17, -30));
  Cap(pen);
}

void HangingHeart(Pen pen, const Ornament& ornament) {
  pen.Line(Polyline("0,-100 0,-30"));
  // Small drawings get coarser tufts, 26 in place of 17, around a heart 16 units larger than the
  // red one.
  pen.Shape(Fluffy(HeartShape(0, 6, 86), pen.Scale() > 1.5 ? 17 : 26), kCream);
  pen.Shape(HeartShape(0, 8, 70), kRed, Or(ornament, Dots(kCream, 34)));
}

void FacetedStar(Pen pen, int points) {
  // Half the angle between two arms: 36 degrees for five points. `points` must be positive, as it
  // is the divisor.
  const double half = 180.0 / points;
  Around(pen, points, 0, [&](Pen arm) {
    // Each arm is two triangles that share the line from centre to tip, light on the left and dark
    // on the right, which makes it look folded. The outline's inner radius, 0.47 of 101, matches
    // the 48 used here.
    arm.Fine().Shape(Polygon({{}, {0, -100}, Polar(48, -90 - half)}), kYellow);
    arm.Fine().Shape(Polygon({{}, {0, -100}, Polar(48, -90 + half)}), kGold);
  });
  pen.Line(StarShape(0, 0, 101, points, 0.47));
}

void JingleBell(Pen pen) {
  pen.Shape(Circle(0, -78, 22) + Circle(0, -78, 10), kOrange);
  pen.Shape(Circle(0, 14, 78), kGold, [](Pen inside, Box) {
    // Hole and slot are merged into one outline. The slot runs on to y = 96, past the bell's edge,
    // and is cut off there because it is drawn as an ornament.
    for (Pen side : inside.BothSides()) side.Merged(Circle(30, 48, 10) + Band(Polyline("30,48 16,96"), 8), kBrown);
  });
  pen.Shape(Tube(Curve("-76,4 0,14 76,4"), 18), kOrange);
}

void FancyBell(Pen pen, const Ornament& ornament) {
  pen.Shape(Circle(0, -84, 16) + Circle(0, -84, 7), kGold);
  // The mouth and the clapper precede the skirt, whose curved lower edge then leaves just their
  // lower parts in view.
  pen.Shape(Oval(0, 62, 76, 20), kOrange);
  pen.Shape(Circle(0, 76, 17), kGold);
  pen.Shape(Twin("0,-78 38,-60 52,0 76,58! 0,48"), kGold,
            Or(ornament, Banded({Trim::Beads, Trim::Plain, Trim::Teeth}, -0.06)));
  pen.Shape(Tube(Curve("-75,58 0,48 75,58"), 13), kRed);
}

void Bulb(Pen pen, Colour colour) {
  pen.Shape(Twin("0,-62! 24,-60! 50,0 0,98!"), colour);
  if (pen.Scale() > 0.6) pen.Fine().Shape(LeafShape({-22, -28}, {-14, 42}, 18), kWhite);
  pen.Shape(Rect(-27, -100, 54, 44, 8), kGreen, pen.Scale() > 0.7 ? Ruled(20) : nullptr);
}

void Cracker(Pen pen, const Ornament& ornament) {
  for (Pen end : pen.BothSides()) {
    end.Shape(Polygon("56,-9 98,-32 90,-16 100,-8 91,0 100,8 90,16 98,32 56,9"), kGreen);
    end.Shape(Blob("40,-28! 60,-10! 60,10! 40,28!"), kGreen);
    end.Shape(Rect(54, -15, 11, 30, 5), kGold);
  }
  // The barrel comes last to cover the inner ends of both necks, which start at x = 40, inside its
  // half width of 44.
  pen.Shape(Rect(-44, -29, 88, 58, 5), kRed, Or(ornament, Stripes(kCream, 14, 60)));
}

void Crystal(Pen pen, int kind) {
  // Each entry is the right half of an arm, which Twin mirrors. `kind` wraps round, so 5 draws the
  // same as 1, but it must not be negative, because % keeps the sign.
  const Path arms[] = {Twin("0,-100! 9,-88! 5,-76! 20,-86! 24,-77! 5,-64! 5,-54! 25,-66! 29,-57! 5,-41! 5,0! 0,0!"),
                       Twin("0,-100! 15,-80! 6,-66! 27,-70! 22,-50! 8,-44! 8,0! 0,0!"),
                       Twin("0,-100 11,-90 5,-76! 24,-76 22,-58 6,-54! 14,-36 0,0!"),
                       Twin("0,-100! 7,-84! 22,-88! 17,-70! 31,-64! 14,-48! 0,0!")};
  const bool isLarge = pen.Scale() > 1.3;
  if (pen.Scale() < 1.6) pen = pen.Fine();
  // The last argument turns the ring by half a step, 30 degrees, so these blue shapes show between
  // the white arms painted over them.
  Around(
      pen, 6, 0,
      [&](Pen arm) {
        arm.Shape(kind % 2 ? LeafShape({}, {0, -66}, 20) : Twin("0,-60! 9,-46! 0,0!"), kSky);
      },
      0.5);
  Around(pen, 6, 0, [&](Pen arm) {
    arm.Shape(arms[kind % 4], kWhite);
    // Kind 0 has no inlay. For the others the lozenge, -74 to -42 by itself, moves to suit the
    // arm: by -18 for kind 1, 14 for kind 2 and -4 for kind 3.
    if (isLarge && kind % 4)
      arm.Fine().Shape(Twin("0,-74! 6,-60! 0,-42!").At(0, kind % 4 == 1 ? -18 : kind % 4 == 2 ? 14 : -4, 1), kSky);
  });
  pen.Shape(StarShape(0, 0, 30, 6, kind % 2 ? 0.87 : 0.62), kIce);
  if (isLarge) pen.Shape(StarShape(0, 0, kind % 2 ? 20 : 15, 6, kind % 2 ? 0.55 : 0.87), kSky);
}

void Pillar(Pen pen, double width, double height, const Ornament& ornament) {
  // Flame, wick and wax are placed from the top of the candle, so they keep their size whatever
  // the height.
  const Pen top = pen.At(0, -height);
  top.Shape(Blob("4,-62! 15,-28 0,-8 -15,-28"), kGold);
  if (pen.Scale() > 0.8) top.Fine().Shape(Blob("1,-40! 7,-22 0,-12 -7,-22"), kOrange);
  top.Line(Polyline("0,0 0,-14"));
  pen.Shape(Rect(-width / 2, -height, width, height, 4), kRed, ornament);
  // The wax is stretched sideways only: a width of 44 makes it about 48 wide while the drips keep
  // their length.
  top.Stretched(width / 100, 1)
      .Shape(Blob("-50,-1! 50,-1! 55,12 42,20 30,12 18,32 4,14 -14,20 -28,12 -44,27 -55,14"), kCream);
}

void Candle(Pen pen) {
  pen.Shape(Circle(56, 56, 20) + Circle(56, 56, 10), kGold);
  // The foot at 62, the height of 100 and the flame's 62 put the tip at 62 - 100 - 62 = -100, just
  // within the radius.
  Pillar(pen.At(0, 62), 44, 100, Stripes(kCream, 14, -30));
  pen.Shape(Rect(-29, 52, 58, 22, 5), kGold);
  pen.Shape(Twin("0,70! 60,70! 34,90! 0,90!"), kGold);
}

void CandleLantern(Pen pen) {
  if (pen.Scale() < 1.2) pen = pen.Fine();
  pen.Shape(Circle(0, -85, 15) + Circle(0, -85, 9), kGold);
  pen.Shape(Rect(-12, -78, 24, 14, 4), kGold);
  pen.Shape(Polygon("-48,-38 48,-38 40,76 -40,76"), kRed);
  pen.Shape(Twin("0,-30 18,-24 27,0! 24,68! 0,68!"), kYellow);
  for (Pen side : pen.BothSides()) {
    if (pen.Scale() > 1.2) side.Fine().Shape(Polygon("33,-14 37,-28 42,-14 36,68 30,68"), kYellow);
  }
  // At a scale of 0.72 the flame's tip is near y = -17, inside the yellow opening that starts at
  // -30.
  Pillar(pen.At(0, 68, 0.72), 36, 56);
  pen.Shape(Twin("0,-68! 16,-68! 32,-50 58,-40! 0,-40!"), kRed, pen.Scale() > 1.6 ? Scales(kRed, 15) : nullptr);
  pen.Shape(Rect(-58, -42, 116, 9, 4), kGold);
  Braid(pen, Polyline("-49,82 49,82"), 16, pen.Scale() > 1.6 ? Trim::Arches : Trim::Plain, kGold);
}

void Stocking(Pen pen, const Ornament& ornament) {
  pen.Shape(Oval(0, -86, 8, 15), kGold);
  pen.Shape(Blob("-24,-50! 46,-50! 46,10 50,52 16,82 -42,92 -64,62 -30,34 -22,0"), kRed, [&](Pen inside, Box box) {
    // The pattern goes first so that the heel and toe patches cover it. All are drawn inside the
    // sock, which trims the patches to its outline.
    Or(ornament, Stripes(kCream, 16))(inside, box);
    for (Point patch : {Point{54, 62}, {-62, 84}}) {
      if (inside.Scale() > 1.5) inside.Shape(Fluffy(Circle(patch.x, patch.y, 37), 12), kCream);
      inside.Shape(Circle(patch.x, patch.y, 32), kGreen);
    }
  });
  pen.Shape(Fluffy(Rect(-30, -76, 82, 30, 10), 17), kWhite);
}

void Mitten(Pen pen, const Ornament& ornament) {
  // The default depends on size: a snowflake above a scale of 0.8, plain stripes below, where it
  // would be too small.
  pen.Shape(Blob("-36,-56! 40,-56! 50,10 40,74 4,94 -32,72 -42,28! -66,36 -74,10"), kRed,
            Or(ornament, pen.Scale() > 0.8 ? Badge(Snowflake, 0.56) : Stripes(kCream, 30)));
  pen.Shape(Rect(-42, -92, 88, 40, 10), kCream, Ruled(14, 90));
}

void BobbleHat(Pen pen, const Ornament& ornament) {
  // Brim and bobble are painted after the crown to cover its lower edge and its tip.
  pen.Shape(Twin("0,-52 52,-22 68,46! 0,46!"), kGreen, Or(ornament, Zigzags(kCream, 17)));
  pen.Shape(Polygon("-74,36 74,36 72,72 -72,72", 10), kRed, Ruled(15, 90));
  pen.Shape(Fluffy(Circle(0, -70, 22), 14), kWhite);
}

void Jumper(Pen pen, const Ornament& ornament) {
  const bool isLarge = pen.Scale() > 1.8;
  // Cuffs, sleeves and body are painted in that order, each covering the end of the one before.
  // The caller's ornament reaches the body alone; the sleeves choose their pattern by size.
  for (Pen side : pen.BothSides()) {
    side.Shape(Band(Polyline("83,36 85,56"), 24), kCream, Ruled(7, 84));
    side.Shape(Blob("30,-70! 66,-56 88,-10 98,38! 68,42! 50,-20!"), kGreen,
               isLarge ? Banded({Trim::Chevrons, Trim::Plain, Trim::Beads, Trim::Plain, Trim::Diamonds}, 0)
                       : Stripes(kCream, 18, -12));
  }
  pen.Shape(Rect(-52, 58, 104, 20, 4), kCream, Ruled(8, 90));
  pen.Shape(Twin("0,-72! 22,-74! 52,-64! 54,0 56,62! 0,62!"), kRed, Or(ornament, Badge(Snowflake, 0.7)));
  pen.Shape(Oval(0, -73, 24, 9), kWine);
  pen.Shape(Band(Curve("-25,-76 0,-60 25,-76"), 11), kCream, Ruled(8, 90));
}

void Skate(Pen pen, const Ornament& ornament) {
  for (double x : {-40, 42}) pen.Shape(Rect(x - 6, 50, 12, 26), kSilver);
  pen.Shape(Tube(Curve("66,78 -50,78 -82,66 -82,48"), 11), kSilver);
  pen.Shape(Blob("-4,-66! 58,-66! 56,-10 62,44! -72,44! -62,14 -16,-8"), kWhite, [&](Pen inside, Box box) {
    // No default pattern is used here, so an empty ornament has to be skipped rather than called.
    // The toe patch and the trim go over whatever it draws.
    if (ornament) ornament(inside, box);
    inside.Shape(Circle(-70, 40, 34), kPink);
    Braid(inside, Curve("-44,14 -8,-12 4,-68"), 20, Trim::Beads, kPink, kWhite);
  });
  // The sole covers the upper ends of the blade's posts as well as the boot's lower edge.
  pen.Shape(Polygon("-76,42 64,42 62,62 26,62 22,53 -74,53", 4), kBrown);
  pen.Shape(Fluffy(Rect(-8, -80, 70, 20, 8), 15), kCream);
}

}  // namespace tinsel::art
