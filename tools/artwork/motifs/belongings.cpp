/*
 * Draws vehicles and hand-held things as flat shapes laid one over another, with y growing
 * downwards. Later calls cover earlier ones, so statement order is depth order: supports and
 * contents first, then bodies, then the trim that hides the joins. Where a vehicle takes
 * occupants, they arrive as a callback that is drawn within a limited region, and the front of the
 * body is then painted over the cut edge. Nothing is kept between calls.
 */
#include "artwork/motifs/belongings.h"

#include "artwork/motifs/props.h"

namespace tinsel::art {

void Sleigh(Pen pen, const Motif& riders) {
  // The region ends at y = -130 while the riders' floor is at -70, so their lowest 60 units are
  // cut off. The body, painted later, spans about -186 to -64 in the middle and hides the cut.
  // Without riders the step is skipped.
  if (riders)
    pen.Inside(Polygon("-600,-1200 600,-1200 600,-250 220,-250 150,-130 -170,-130 -246,-280 -600,-280"),
               [&](Pen inside) { riders(inside.At(0, -70)); });
  for (double x : {-140, 0, 140}) pen.Shape(Band(Segment({x * 0.9, -80}, {x, -10}), 22), kGold);
  pen.Swollen(Curve("-256,-24 -200,-12 0,-12 200,-12 282,-52 284,-112 244,-112 246,-82"), 10, kGold);
  // The upper edge of the body below repeats these seven points; change both together, or the gold
  // tube will stray from the edge.
  const Path rim = Curve("-250,-300 -190,-290 -120,-216 0,-186 120,-200 178,-250 222,-262");
  pen.Shape(Blob("-250,-300! -190,-290 -120,-216 0,-186 120,-200 178,-250 222,-262! 216,-160 140,-72 0,-64 -150,-72 "
                 "-226,-160"),
            kRed);
  pen.Shape(Tube(rim, 26), kGold);
  for (Point end : {Point{-256, -292}, {226, -254}})
    pen.Shape(Circle(end.x, end.y, 27), kGold, Patch(Circle(end.x, end.y, 12), kRed));
  pen.Fine().Swollen(Curve("-50,-110 -120,-108 -176,-150 -170,-198 -138,-184 -146,-160") +
                         Curve("50,-110 120,-108 168,-144 160,-176 136,-160"),
                     6, kGold);
  Star(pen.At(0, -124, 0.42));
}

void Sledge(Pen pen) {
  for (double x : {-120, 0, 110}) pen.Shape(Rect(x - 12, -70, 24, 60), kBrown);
  pen.Swollen(Curve("-196,-12 0,-12 140,-12 212,-50 206,-108 170,-100"), 10, kRed);
  pen.Shape(Rect(-186, -84, 350, 30, 14), kTan);
}

void Plane(Pen pen, const Motif& pilot) {
  // There is no test for an empty motif here, so a caller must pass a real one. The region ends at
  // y = 40, which cuts the lowest 110 units of a pilot standing at 150; the fuselage covers the
  // cut.
  pen.Inside(Rect(-400, -700, 800, 740), [&](Pen inside) { pilot(inside.At(0, 150)); });
  pen.Shape(Blob("-386,20! -404,-110 -350,-130 -280,10!"), kGreen, Stripes(kCream, 26));
  pen.Shape(Band(Segment({130, 150}, {150, 250}), 22), kGrey);
  pen.Shape(Circle(152, 258, 44), kNavy, Patch(Circle(152, 258, 20), kGold));
  pen.Shape(Blob("150,-10! 130,-90! 190,-66 226,0!"), kIce);
  // Two opposite blades, at 6 and 186 degrees, each reaching from 2 to 174 units from the hub. The
  // green nose is painted next to cover their roots.
  for (double turn : {0, 180}) pen.At(346, 84, 1, turn + 6).Shape(Oval(0, -88, 22, 86), kGold);
  pen.Shape(Oval(330, 84, 48, 38), kGreen);
  pen.Shape(Blob("-390,10 -140,-10! 0,14 130,-18! 260,-4 314,84 250,170 0,176 -360,70"), kRed,
            Patch(Rect(236, -40, 36, 260), kCream));
  pen.Shape(Blob("-60,96 60,80 130,100 50,190 -70,240 -110,210"), kGreen, Stripes(kCream, 30, 10));
  Star(pen.At(-200, 56, 0.44));
}

void HotAirBalloon(Pen pen, const Motif& crew) {
  for (Pen side : pen.BothSides()) side.Shape(Band(Segment({140, 0}, {150, -330}), 13), kTan);
  const Path skin = Twin("0,-720 200,-666 282,-520 236,-390 150,-310! 0,-300");
  pen.Shape(skin, kRed);
  // Copies narrowed to 0.76, 0.47 and 0.18 of the width, widest first, leave upright panels on the
  // red skin.
  for (int i = 0; i < 3; ++i) pen.Shape(skin.Stretched(0.76 - 0.29 * i, 1), i % 2 ? kGreen : kCream);
  pen.Inside(skin, [](Pen inside) { inside.Shape(Band(Curve("-300,-530 0,-490 300,-530"), 74), kGold); });
  // The stars follow the sag of the gold band: y is -489 in the middle and -489 - 2.6 * 9 = -512.4
  // at the outer two.
  for (int i = -3; i <= 3; ++i) pen.Shape(StarShape(76 * i, -489 - 2.6 * i * i, 25), kRed);
  // The panels and the band have painted over the inside of the skin, so its outline is drawn
  // again.
  pen.Line(skin);
  pen.Shape(Tube(Curve("-152,-314 0,-302 152,-314"), 28), kGold);
  pen.Inside(Rect(-400, -700, 800, 710), crew);
  pen.Shape(Polygon("-146,0 146,0 122,150 -122,150", 16), kTan, Checks(kStraw, 38, 45));
  pen.Shape(Rect(-162, -14, 324, 34, 17), kBrown);
}

void Sack(Pen pen, const Ornament& ornament) {
  CandyCane(pen.At(-84, -320, 0.85, -24));
  Gift(pen.At(34, -240, 0.74, 14), {kGreen, kRed, {}, 150, 160});
  pen.Shape(Circle(-34, -290, 40), kBlue, Stripes(kWhite, 20, 30));
  pen.Shape(Blob("-76,-210! -116,-276! -60,-264 0,-274 60,-262 120,-278! 76,-210!"), kTan);
  pen.Shape(Twin("0,-220 76,-216! 138,-130 140,-30 70,0 0,0"), kTan, ornament);
  // The star stands in for a missing ornament, so the two never share the sack.
  if (!ornament) Star(pen.At(0, -100, 0.62));
  pen.Shape(Tube(Curve("-78,-216 0,-206 78,-216"), 24), kGold, Ruled(20, 60));
}

void HandLantern(Pen pen) {
  // The ring's top is at y = 0, the point where the hand holds it; the roof, painted later, covers
  // its lowest part.
  pen.Line(Circle(0, 26, 26));
  pen.Shape(Polygon("-44,76 44,76 36,166 -36,166"), kYellow);
  pen.Shape(Rect(-12, 130, 24, 36), kRed);
  pen.Shape(Twin("0,90! 11,116 0,130"), kOrange);
  pen.Shape(Polygon("-16,44 16,44 58,80 -58,80", 4), kNavy);
  pen.Shape(Rect(-48, 162, 96, 20, 6), kNavy);
}

void Broom(Pen pen) {
  pen.Shape(Rect(-10, -130, 20, 400, 8), kBrown);
  pen.Shape(Twin("0,-276 62,-262! 42,-180 22,-120!"), kStraw, Rays(kGold, {0, -40}, 26));
  pen.Shape(Rect(-32, -146, 64, 28, 10), kRed);
}

void HandBell(Pen pen) {
  pen.Shape(Tube(Segment({0, -34}, {0, 50}), 22), kBrown);
  Bell(pen.At(0, 96, 0.72));
}

void Scroll(Pen pen) {
  pen.Shape(Blob("-10,-30! 150,-30! 160,110 146,270! -14,270! 0,110"), kCream);
  for (int row = 0; row < 5; ++row) {
    // Rows 1 to 3 shift right by 4 to follow the bend of the paper's left edge.
    const Pen line = pen.At(row % 4 ? 4 : 0, 22 + 47 * row);
    line.Shape(Rect(22, -12, 24, 24, 4), kGreen);
    line.Detail(Curve("60,2 72,-5 84,4 96,-5 108,4 120,-5 132,2"));
  }
  // The rolls come last to cover the paper's ends at y = -30 and 270.
  for (double y : {-52, 256}) pen.Shape(Rect(-26, y, 190, 38, 19), kSand);
}

void StarWand(Pen pen) {
  pen.Shape(Tube(Segment({-8, 50}, {20, -120}), 16), kLilac);
  Star(pen.At(26, -150, 0.62, 10));
}

void Present(Pen pen) { Gift(pen.At(0, 72, 0.92), {kGreen, kGold, {}, 160, 116}); }

void Book(Pen pen) {
  for (Pen side : pen.BothSides()) {
    // The pages reach higher than the cover painted over them, so a strip of paper stays visible
    // along the top.
    side.Shape(Blob("0,-32! 40,-58 82,-60! 82,20! 0,40!"));
    side.Shape(Polygon("0,-26 94,-46 94,50 0,70", 4), kRed);
    side.Shape(StarShape(38, 12, 22), kGold);
  }
}

void Envelope(Pen pen) {
  pen.Shape(Rect(-88, -52, 176, 112, 8), kCream);
  pen.Detail(Polyline("-85,57 -20,0") + Polyline("85,57 20,0"));
  pen.Shape(Polygon("-86,-52 86,-52 0,22", 4), kCream);
  pen.Shape(HeartShape(0, 12, 24), kRed);
}

}  // namespace tinsel::art
