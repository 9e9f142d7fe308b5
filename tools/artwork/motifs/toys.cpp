/*
 * Draws toys from flat shapes laid from back to front: limbs, stems and supports first, then
 * bodies that hide their inner ends, then faces and trimmings. Paired parts are drawn once with a
 * mirrored pen, and a toy may need several such passes, because some pairs belong behind the body
 * and others in front. Detail depends on the scale of the pen, with patterns dropped and braids
 * made plain on small toys. The wheel and the painted face are shared, and each judges its own
 * final scale.
 */
#include "artwork/motifs/toys.h"

#include "artwork/kit/lettering.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

/// The painted face of a toy whose head has radius 100.
void PaintedFace(Pen pen) {
  for (Pen side : pen.BothSides()) {
    side.Dot(34, -10, 10);
    // Cheeks vanish on small faces. A head drawn at 0.23 keeps them only when the toy itself is
    // above a scale of about 1.57.
    if (pen.Scale() > 0.36) side.Shape(Circle(56, 28, 17), kPink);
  }
  pen.Detail(Curve("-26,36 0,52 26,36"));
}

/// `ornament` where the toy is drawn large enough for it.
Ornament IfLarge(const Pen& pen, const Ornament& ornament) { return pen.Scale() > 1.5 ? ornament : nullptr; }

}  // namespace

// Simplifies in two steps: the spokes go at 0.34 and below, and at 0.2 the gold disc goes too,
// while the hub grows from 26 to 45 to stay visible. On an engine at scale 1 the large wheel, at
// 0.32, thus keeps its gold and the small ones, at 0.19, do not.
void Wheel(Pen pen) {
  pen.Shape(Circle(0, 0, 100), kNavy);
  if (pen.Scale() > 0.2) pen.Shape(Circle(0, 0, 72), kGold, pen.Scale() > 0.34 ? Rays(kYellow, {}, 4) : nullptr);
  pen.Shape(Circle(0, 0, pen.Scale() > 0.2 ? 26 : 45), kRed);
}

void RockingHorse(Pen pen) {
  pen.Shape(Blob("-48,-12! -72,-22 -88,4 -92,36! -72,24 -64,2"), kBrown,
            IfLarge(pen, Patch(Blob("-50,-10! -76,-6 -92,36! -60,30"), kTan)));
  // These legs are darker and come before the body, so they seem to be on the far side.
  for (Pen side : pen.At(-6, 0).BothSides()) side.Shape(Band(Polyline("18,10 30,82"), 18, 12), kSand);
  pen.Shape(Fluffy(Blob("46,-84 20,-76 4,-44 2,-16 34,-30"), 17), kBrown);
  pen.Shape(LeafShape({44, -72}, {42, -100}, 14), kCream);
  pen.Shape(Blob("-58,2 -38,-20 6,-20! 22,-56 44,-80 66,-68 88,-44 78,-28 52,-42! 46,-6 44,22 60,72! 44,76! 22,30! "
                 "-6,32 -34,28! -54,76! -70,72! -56,28"),
            kCream, [](Pen inside, Box) {
              inside.Shape(Band(Polyline("80,-66 62,-28"), 7), kRed);
              Braid(inside, Curve("6,-28 28,-12 54,-12"), 12, inside.Scale() > 1.8 ? Trim::Beads : Trim::Plain, kGreen);
              // The gold fringe is larger than the red saddle and goes under it, so only its rim
              // shows.
              if (inside.Scale() > 1.5) inside.Shape(Fluffy(Oval(-16, -18, 25, 34), 10), kGold);
              inside.Shape(Oval(-16, -20, 21, 30), kRed);
              if (inside.Scale() > 1.5) inside.Shape(StarShape(-16, -7, 11), kGold);
            });
  pen.Dot(54, -60, 3.2);
  // The rocker comes last and covers the hooves.
  Braid(pen, Curve("-92,60 0,83 86,60"), 14, pen.Scale() > 1.8 ? Trim::Beads : Trim::Plain, kRed, kGold);
}

void Drum(Pen pen) {
  pen.Shape(Blob("-68,-14! 68,-14! 68,74! 0,90 -68,74!"), kRed, [](Pen inside, Box) {
    // Both bands follow curves that sag like the bottom of the drum, which makes the side look
    // round.
    Braid(inside, Curve("-78,28 0,48 78,28"), 53, Trim::Teeth, kRed, kCream);
    Braid(inside, Curve("-78,61 0,82 78,61"), 17, inside.Scale() > 1.6 ? Trim::Beads : Trim::Plain, kBlue, kGold);
  });
  pen.Shape(Blob("-71,-16! 71,-16! 71,2! 0,22 -71,2!"), kBlue);
  pen.Shape(Oval(0, -16, 71, 21), kCream);
  for (Pen side : pen.BothSides()) {
    // Each stick runs past the middle to -18, so the mirrored pair crosses above the skin.
    side.Shape(Tube(Polyline("52,-78 -18,-26"), 9), kTan);
    side.Shape(Circle(-22, -24, 11), kRed);
  }
}

void Engine(Pen pen) {
  pen.Shape(Polygon("44,4 38,-34 72,-34 66,4"), kGreen);
  pen.Shape(Rect(34, -44, 42, 13, 5), kGold);
  pen.Shape(ArchShape(2, -18, 22, 24), kGold);
  pen.Shape(Circle(80, 24, 13), kYellow);
  // The boiler covers the feet of the chimney and dome; the cab then covers its rear end.
  pen.Shape(Rect(-24, -2, 104, 54, 12), kRed, Stripes(kGold, 17, 90));
  pen.Shape(Rect(-78, -44, 60, 96, 3), kBlue);
  pen.Shape(ArchShape(-64, -32, 32, 42), kYellow);
  pen.Shape(Blob("-88,-42! -48,-62 -8,-42!"), kRed);
  pen.Shape(Polygon("70,54 80,54 98,82 70,82"), kGold);
  pen.Shape(Rect(-86, 48, 170, 13, 5), kGreen);
  // Centre plus radius is 90 for both sizes, 58 + 32 and 71 + 19, so the wheels share one ground
  // line.
  Wheel(pen.At(-46, 58, 0.32));
  for (double x : {10, 50}) Wheel(pen.At(x, 71, 0.19));
}

void Wagon(Pen pen, const Ornament& ornament) {
  // Longer than the tub by 20 at each end, so it sticks out at both sides.
  pen.Shape(Rect(-96, 50, 192, 10, 5), kGrey);
  pen.Shape(Polygon("-76,8 76,8 70,64 -70,64", 4), kGreen, ornament);
  pen.Shape(Rect(-82, 0, 164, 13, 5), kGold);
  for (double x : {-42, 42}) Wheel(pen.At(x, 69, 0.21));
}

void Ball(Pen pen) {
  pen.Shape(Circle(0, 0, 90), kBlue, [](Pen inside, Box) {
    inside.Shape(Band(Curve("-100,40 0,12 80,-62"), 92), kCream);
    // Follows the same curve as the cream band but is 26 narrower, which leaves a border of 13 on
    // either side.
    inside.Shape(Band(Curve("-100,40 0,12 80,-62"), 66), kRed);
    inside.Shape(StarShape(0, 12, 28), kGold);
  });
}

void ToyBlock(Pen pen, char letter) {
  pen.Shape(Rect(-74, -58, 148, 148, 12), kGreen);
  pen.Fine().Shape(Rect(-56, -40, 112, 112, 6), kCream);
  // The block spans -58 to 90, so its middle is at 16. The braces turn the letter into a text of
  // one character.
  Lettering(pen.At(0, 16), {letter}, 90, 70);
}

void SpinningTop(Pen pen) {
  pen.Shape(Rect(-7, -76, 14, 44), kGrey);
  pen.Shape(Oval(0, -80, 18, 14), kRed);
  // The trims are listed in the order of the bands, and the plain ones keep the beads and teeth
  // apart.
  pen.Shape(Twin("0,-46 46,-32 84,4! 44,46 0,90!"), kBlue,
            Banded({Trim::Plain, Trim::Beads, Trim::Plain, Trim::Teeth, Trim::Plain}));
}

void Robot(Pen pen) {
  // This pass holds what the head and body must partly hide; the eyes need a pass of their own
  // later, on top of the head.
  for (Pen side : pen.BothSides()) {
    side.Shape(Rect(8, 40, 19, 40), kSilver, IfLarge(pen, Ruled(8)));
    side.Shape(Blob("4,90! 8,76 30,74 40,90!"), kRed);
    side.Shape(Band(Curve("34,-10 56,0 62,26"), 14), kSilver, IfLarge(pen, Ruled(8, -25)));
    // The arc covers 290 degrees and leaves a gap from 55 to 125, around straight down, so the
    // claw opens downwards.
    side.Shape(Band(Arc(63, 36, 10, 125, 415), 8), kRed);
    side.Shape(Rect(26, -62, 14, 20, 5), kRed);
  }
  pen.Line(Polyline("0,-76 0,-88"));
  pen.Shape(Circle(0, -92, 8), kGold);
  pen.Shape(Rect(-12, -32, 24, 14), kGrey);
  pen.Shape(Rect(-32, -76, 64, 48, 11), kSky);
  pen.Shape(Rect(-39, -22, 78, 68, 10), kBlue);
  pen.Shape(Rect(-26, -13, 52, 34, 5), kCream, Badge([](Pen at) { at.Shape(HeartShape(0, 0, 95), kRed); }));
  for (Pen side : pen.BothSides()) {
    side.Shape(Circle(14, -58, 9.5));
    side.Dot(14, -58, 3.6);
  }
  pen.Shape(Blob("-15,-43! 15,-43! 0,-33"), kWhite);
  for (double x : {-20, 0, 20}) pen.Shape(Circle(x, 33, 6.5), kGold);
}

void Nutcracker(Pen pen) {
  // Buttons, fringes, teeth and eye whites wait for a scale above 2, later than the patterns from
  // IfLarge, which need 1.5.
  const bool isLarge = pen.Scale() > 2;
  for (Pen side : pen.BothSides()) {
    side.Shape(Rect(1, 30, 16, 34), kCream);
    side.Shape(Polygon("1,58 18,56 17,80 26,84 26,90 1,90", 3), kNavy, IfLarge(pen, Patch(Rect(0, 50, 30, 13), kGold)));
    side.Shape(Circle(31, 26, 6.5), kSkin);
    side.Shape(Band(Polyline("28,-20 31,22"), 13), kRed, IfLarge(pen, Patch(Rect(20, 14, 24, 12), kGold)));
    side.Shape(Fluffy(Oval(18, -42, 7, 16), 9), kWhite);
  }
  // The coat goes over the tops of the legs and the inner edges of the arms.
  pen.Shape(Twin("0,-26! 22,-26! 19,14! 24,36! 0,32!"), kRed);
  pen.Shape(Rect(-20, 12, 40, 8), kNavy);
  pen.Shape(Rect(-6, 10, 12, 12, 2), kGold);
  for (Pen side : pen.BothSides()) {
    side.Shape(Blob("17,-19! 27,-28 38,-19!"), kGold);
    // Small figures keep just the shoulder piece.
    if (!isLarge) continue;
    side.Shape(Rect(18, -19, 20, 6), kYellow, Ruled(4, 90));
    for (double y : {-12, -3, 6}) side.Shape(Circle(11, y, 2.8), kGold);
  }
  pen.Shape(Rect(-17, -62, 34, 38, 8), kSkin);
  pen.Shape(Twin("0,-32! 8,-32! 7,-16 0,-6!"), kWhite);
  // The teeth lie over the top of the beard, so they must follow it.
  if (isLarge) pen.Shape(Rect(-8, -35, 16, 6), kWhite, Ruled(4, 90));
  for (Pen side : pen.BothSides()) {
    if (isLarge) side.Shape(Circle(7.5, -50, 4));
    side.Dot(7.5, -50, 2);
    side.Shape(Blob("0,-41! 8,-40 16,-42! 9,-35 0,-37!"), kNavy);
  }
  pen.Shape(Polygon("0,-49 3.5,-40 -3.5,-40", 1.5), kPink);
  pen.Shape(Polygon("-22,-94 22,-94 18,-60 -18,-60", 4), kNavy, IfLarge(pen, Badge([](Pen at) { Star(at); }, 0.62)));
  // Covers the join between hat and head.
  pen.Shape(Rect(-21, -64, 42, 7, 3), kGold);
  pen.Shape(ArchShape(-6, -102, 12, 8), kGold);
}

void JackInTheBox(Pen pen) {
  // The lid turns about its hinge at (-40, 18), and -122 degrees throws it open up and to the
  // left.
  pen.At(-40, 18, 1, -122).Shape(Rect(-3, -5, 78, 10, 3), kGold);
  // From the lowest coil up, so that each overlaps the one below. The middle moves from -0.4 to
  // 3.6, leaning towards the head at 7.
  for (double y : {12, 2, -8}) pen.Shape(Oval(-y * 0.2 + 2, y, 17, 7), kSilver);
  const Pen head = pen.At(7, -42, 1, 8);
  head.Shape(Fluffy(Oval(0, 24, 30, 8), 13), kYellow);
  head.Shape(Circle(0, 0, 24), kSkin);
  // The face is made for a head of radius 100, so 0.23 fits this one of 24.
  PaintedFace(head.At(0, 2, 0.23));
  head.Shape(Circle(0, 4, 4), kRed);
  for (Pen side : head.BothSides()) {
    side.Shape(Blob("0,-16! 4,-40 26,-48 44,-30! 26,-30 23,-10!"), kPurple);
    side.Shape(Circle(45, -25, 6.5), kGold);
  }
  head.Shape(Tube(Curve("-22,-12 0,-18 22,-12"), 8), kGreen);
  pen.Swollen(Polyline("44,52 60,52 60,34 72,34"), 3, kGrey);
  pen.Shape(Circle(75, 34, 7), kRed);
  // The front of the box must follow the spring, as it hides the lower part of the bottom coil.
  pen.Shape(Rect(-44, 14, 88, 76, 4), kGreen, IfLarge(pen, Checks(kMint, 12, 45)));
  pen.Shape(Circle(0, 52, 28), kCream, Badge([](Pen at) { Star(at); }));
}

void Sailboat(Pen pen) {
  pen.Shape(Polygon("2,-100 34,-90 2,-80"), kRed);
  pen.Shape(Blob("4,-74! 46,-26 70,36! 4,36!"), kWhite, Stripes(kSky, 17));
  pen.Shape(Blob("-4,-56! -4,36! -66,36!"), kYellow);
  pen.Shape(Rect(-4, -100, 8, 152, 3), kBrown);
  // The hull starts at 48 and covers the foot of the mast, which ends at 52.
  pen.Shape(Twin("0,48! 84,48! 70,74 48,90! 0,90!"), kRed);
  for (double x : {-36, 0, 36}) pen.Shape(Circle(x, 69, 10), kSky);
}

void ToyCar(Pen pen) {
  pen.Shape(Blob("-94,68! -90,36 -70,22! -48,-8 -8,-14 26,-8 48,22! 84,32 96,68!"), kRed, [](Pen inside, Box) {
    inside.Shape(Circle(90, 42, 10), kYellow);
    inside.Line(Polyline("-12,22 -12,70") + Polyline("0,34 10,34"));
  });
  pen.Shape(Blob("-56,22! -40,0 -17,-4! -17,22!"), kSky);
  pen.Shape(Blob("-7,-4! 20,1 35,22! -7,22!"), kSky);
  pen.Shape(Rect(-100, 60, 200, 11, 5), kSilver);
  for (double x : {-52, 52}) {
    // The arch is 58 wide and starts at 40, so a wheel of radius 21 has 8 units of dark space
    // around its upper half.
    pen.Shape(ArchShape(x - 29, 40, 58, 31), kWine);
    Wheel(pen.At(x, 69, 0.21));
  }
}

void Aeroplane(Pen pen) {
  // The far wing goes before the body and the near one after it, which gives the plane its depth.
  pen.Shape(Blob("-4,-10! -22,-58 -4,-64 36,-12!"), kGold, IfLarge(pen, Stripes(kCream, 12)));
  pen.Shape(Blob("-84,0! -92,-42 -72,-44 -50,-10!"), kGold, IfLarge(pen, Checks(kCream, 10, 45)));
  pen.Shape(Oval(30, -22, 22, 17), kSky);
  pen.Shape(Blob("-90,-6 -20,-18 50,-24 80,0 50,26 -20,20"), kRed, [](Pen inside, Box) {
    inside.Shape(Rect(58, -40, 40, 80), kCream);
    if (inside.Scale() < 1.5) return;
    // Centred on 52 and 12 wide, the braid ends exactly where the cream nose begins.
    Braid(inside, Polyline("52,-30 52,30"), 12, Trim::Beads);
    // The division makes the stars climb slightly towards the nose, from y = 1.1 to -0.7.
    for (double x : {-62, -44, -26}) inside.Shape(StarShape(x, x / -20 - 2, 8), kCream);
  });
  pen.Shape(Blob("-8,4! -34,62 -10,68 38,6!"), kGold, IfLarge(pen, Stripes(kCream, 14)));
  for (double y : {-42, 42}) pen.Shape(LeafShape({86, 0}, {88, y}, 14), kSilver);
  // The hub hides the roots of the two propeller blades.
  pen.Shape(Circle(85, 0, 8), kBlue);
}

void Trumpet(Pen pen) {
  // The second rectangle lies 12 inside the first on each side, which gives the loop of tubing an
  // even thickness.
  pen.Shape(Rect(-52, -2, 84, 46, 22) + Rect(-40, 10, 60, 22, 11), kGold);
  // Stem and cap of a valve are merged into one piece; the main tube, drawn next, covers the foot
  // of the stem.
  for (double x : {-28, -10, 8}) pen.Merged(Rect(x - 3, -26, 6, 24) + Rect(x - 6, -32, 12, 8, 3), kSilver);
  pen.Shape(Blob("-86,-10! 24,-10! 62,-20 86,-42! 86,38! 62,16 24,4! -86,4!"), kGold);
  // Spans -42 to 38, the same as the open end of the horn.
  pen.Shape(Oval(86, -2, 10, 40), kOrange);
  pen.Shape(Polygon("-98,-16 -82,-10 -82,4 -98,10", 3), kSilver);
}

void NestingDoll(Pen pen, const Ornament& apron) {
  pen.Shape(Twin("0,-98 34,-82 42,-42 58,20 40,90! 0,90!"), kRed, [&](Pen inside, Box) {
    Braid(inside, Polyline("-63,82 63,82"), 16, inside.Scale() > 1.6 ? Trim::Teeth : Trim::Plain, kGold);
    // A gold oval 5 larger than the apron shows as a frill around it.
    inside.Shape(Fluffy(Oval(0, 28, 39, 41), 13), kGold);
    inside.Shape(Oval(0, 28, 34, 36), kCream, apron ? apron : Badge([](Pen at) { Rosette(at, 6, Petal::Round); }));
    // The scarf comes last among the ornaments, so it lies over the top of the apron.
    inside.Shape(Blob("-60,-110! 60,-110! 60,-30! 0,-16 -60,-30!"), kGreen, IfLarge(inside, Dots(kCream, 16)));
  });
  pen.Shape(Circle(0, -56, 27), kSkin, [](Pen inside, Box) {
    for (Pen side : inside.BothSides()) side.Shape(Blob("0,-90! 0,-78! 14,-66 32,-60! 32,-90!"), kTan);
  });
  // Here the head has radius 27, hence the 0.27.
  PaintedFace(pen.At(0, -52, 0.27));
  for (Pen side : pen.BothSides()) side.Shape(LeafShape({0, -18}, {24, -4}, 12), kGreen);
  // The knot covers the point where both ends of the scarf meet.
  pen.Shape(Circle(0, -18, 5.5), kGreen);
}

}  // namespace tinsel::art
