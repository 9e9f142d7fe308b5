/*
 * Draws a small emblem for each promoted app and lists them in a table with a key and two colours.
 * Emblems are centred near the origin and reach roughly 130 from it, and parts are painted from
 * back to front. Some come from functions here, others are motifs or figures from elsewhere, which
 * `Placed` or `Enlarged` brings to a similar size. Nothing is painted when the table is built; its
 * entries hold the drawing functions for the caller to run.
 */
#include "artwork/interface/promoted_apps.h"

#include "artwork/figures/animals.h"
#include "artwork/figures/critters.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/party.h"
#include "artwork/motifs/props.h"
#include "artwork/motifs/toys.h"
#include "artwork/scenes/arrangements.h"

namespace tinsel::art {
namespace {

// Petals end 20 from the centre, under the disc of radius 42 that is drawn last.
void Blossom(Pen pen) {
  for (int degrees = 0; degrees < 360; degrees += 60) pen.Turned(degrees).Shape(Oval(0, -72, 38, 52), kPink);
  pen.Shape(Circle(0, 0, 42), kGold);
}

void LotusWheel(Pen pen) {
  for (int i = 0; i < 16; ++i) {
    // The integer division i / 8 is 0 for the eight long teal petals and 1 for the eight short
    // cream ones. It turns the second ring by 22.5 degrees, into the gaps of the first, and being
    // later it lies on top.
    pen.Turned(45 * i + 22.5 * (i / 8))
        .Shape(LeafShape({}, {0, i < 8 ? -128.0 : -96.0}, i < 8 ? 70 : 46), i < 8 ? kTeal : kCream);
  }
  pen.Shape(Circle(0, 0, 30), kOrange);
}

void Planet(Pen pen) {
  const Path ring = Oval(0, 0, 130, 42) + Oval(0, -3, 98, 22);
  // Turning the pen before anything else tilts the ring and the clipping rectangle below together.
  pen = pen.Turned(-22);
  pen.Shape(ring, kYellow);
  pen.Shape(Circle(0, 0, 74), kOrange, Stripes(kGold, 26));
  // Paints the near half of the ring again over the planet, while the far half stays behind it.
  // The rectangle is wider than the ring's 130 on both sides, so it cuts only along y = 0.
  pen.Inside(Rect(-140, 0, 280, 140), [&](Pen in) { in.Shape(ring, kYellow); });
}

void Fish(Pen pen) {
  // Tail and fin reach under the body, which hides where they are attached.
  pen.Shape(Blob("50,0! 122,-56! 108,0 122,56!"), kGold);
  pen.Shape(Blob("-40,-50! 6,-94 44,-36!"), kGold);
  pen.Shape(Oval(-20, 0, 98, 66), kOrange, Patch(Band(Curve("-20,-80 -2,0 -20,80"), 34), kWhite));
  pen.Dot(-72, -14, 9);
}

void Butterfly(Pen pen) {
  for (Pen side : pen.BothSides()) {
    // The lower wing comes first, so the upper one overlaps it, and the body covers the roots of
    // both pairs.
    side.Shape(Oval(48, 48, 50, 38, 45), kPink);
    side.Shape(Oval(62, -36, 66, 48, -35), kOrange, Patch(Circle(74, -44, 22), kYellow));
    side.Line(Curve("4,-56 12,-90 30,-104"));
  }
  pen.Shape(Tube(Polyline("0,-50 0,62"), 26, 16), kNavy);
}

void Lion(Pen pen) {
  pen.Shape(Fluffy(Circle(0, 0, 104), 52), kBrick);
  // Ears go between mane and face, so the face hides their lower part; this needs a separate pass
  // from the eyes and muzzle.
  for (Pen side : pen.BothSides()) side.Shape(Circle(52, -56, 22), kGold);
  pen.Shape(Circle(0, 4, 72), kGold);
  for (Pen side : pen.BothSides()) {
    side.Dot(28, -12, 8);
    side.Shape(Circle(17, 34, 20), kCream);
  }
  pen.Shape(Polygon("-17,8 17,8 0,30", 6), kBrown);
}

void Dinosaur(Pen pen) {
  // The two string pieces are joined into one outline. The space that ends the first keeps its
  // last point apart from the next one.
  pen.Shape(Blob("-126,30! -80,34 -30,-6 26,-10 34,-84 74,-112 114,-84 78,-62! 76,30 60,100! 26,100! 20,72! -20,72! "
                 "-26,100! -58,100! -64,66!"),
            kGreen, Patch(Circle(-10, 26, 14) + Circle(30, 34, 10), kMint));
  pen.Dot(74, -90, 6);
}

void Castle(Pen pen) {
  pen.Shape(Polygon("-60,100 -60,-30 -36,-30 -36,-10 -12,-10 -12,-30 12,-30 12,-10 36,-10 36,-30 60,-30 60,100"),
            kSilver);
  pen.Shape(ArchShape(-26, 30, 52, 70), kBrown);
  for (Pen side : pen.BothSides()) {
    // The towers start at x = 52 and the wall ends at 60, so they overlap it and leave no gap. The
    // roofs stand out 10 beyond them on either side.
    side.Shape(Rect(52, -44, 52, 144), kWhite, Patch(ArchShape(68, -20, 20, 36), kNavy));
    side.Shape(Polygon("42,-44 78,-114 114,-44", 4), kRed);
  }
}

void Unicorn(Pen pen) {
  // Mane, horn and ear come before the head, whose outline then covers their bases.
  pen.Shape(Fluffy(Blob("10,-70 -50,-66 -92,10 -92,90 -20,80"), 44), kPurple);
  pen.Shape(Polygon("8,-62 62,-128 36,-48"), kGold, Ruled(16, 30));
  pen.Shape(LeafShape({-16, -46}, {-22, -106}, 30));
  pen.Shape(Blob("-62,106! -48,-20 4,-64 60,-30 108,20 80,56 26,36! 36,106!"), kWhite,
            Patch(Circle(104, 34, 36), kPink));
  pen.Dot(26, -18, 8);
}

void Apple(Pen pen) {
  pen.Shape(LeafShape({2, -66}, {72, -112}, 34), kGreen);
  // The stalk starts at y = -50, just below the dip in the top of the apple at -54, so the fruit
  // covers its end.
  pen.Shape(Tube(Curve("0,-50 -2,-80 -14,-106"), 13), kBrown);
  pen.Shape(Twin("0,-54! 56,-66 100,4 48,104 0,96"), kRed);
}

void Pumpkin(Pen pen) {
  pen.Shape(Rect(-13, -106, 26, 46, 8), kGreen);
  // Two ovals of equal height, the narrower one on top, make the ribs. They also cover the foot of
  // the stalk.
  for (const double half : {116, 78}) pen.Shape(Oval(0, 14, half, 88), kOrange);
  for (Pen side : pen.BothSides()) side.Fill(Polygon("16,0 38,-36 60,0"), kInk);
  pen.Fill(Twin("0,42! 18,30! 32,42! 58,28! 0,76"), kInk);
}

void Egg(Pen pen) { pen.Shape(Twin("0,-114 62,-62 86,30 0,114"), kPink, Zigzags(kYellow, 34)); }

void Tulip(Pen pen) {
  for (Pen side : pen.BothSides()) side.Shape(LeafShape({0, 112}, {84, 22}, 40), kGreen);
  // The stalk runs up to y = 0 and the bloom down to 18, so drawing the bloom last hides the join.
  pen.Shape(Rect(-7, 0, 14, 116, 5), kPine);
  pen.Shape(Twin("0,-116! 28,-72! 60,-102! 58,-26 0,18"), kRed);
}

void Whale(Pen pen) {
  // Moving the pen before `BothSides` mirrors the spout about x = -40 instead of the middle of the
  // picture.
  for (Pen side : pen.At(-40, -56).BothSides()) side.Shape(Blob("0,0! 10,-44 38,-46 26,-26"), kWhite);
  pen.Shape(Blob("-116,20 -50,-50 30,-10 76,0! 62,-52! 92,-38! 124,-56! 98,30 -20,90"), kNavy,
            Patch(Oval(-50, 90, 100, 44), kIce));
  pen.Shape(Circle(-62, 10, 11));
}

void JigsawPiece(Pen pen, Colour colour) {
  // `Merged` makes one outline of the body and two knobs. The circles overlap the edges at y = -56
  // and x = 56 by 6 units, and the knob at the top is in line with the notch at the bottom, both
  // at x = -15.
  pen.Merged(Blob("-86,-56! 56,-56! 56,86! 0,86! 10,56 -15,38 -40,56 -30,86! -86,86!") + Circle(-15, -80, 30) +
                 Circle(80, 15, 30),
             colour);
}

void Tiles(Pen pen, int across) {
  constexpr Colour kColours[] = {kRed, kGold, kTeal, kCream, kBlue};
  // Colours repeat after five tiles, so number 5 is red again. A tile stops at 88 in its cell's
  // own units, and its size follows `across`.
  Cells(pen, {-108, -108, 108, 108}, across,
        [&](Pen cell, int i) { cell.Shape(Rect(-88, -88, 176, 176, 30), kColours[i % 5]); });
}

// For motifs that are smaller than the emblems drawn here.
Motif Enlarged(Motif motif) { return Placed(std::move(motif), 0, 0, 1.25); }

}  // namespace

// `With` supplies the arguments a drawing function takes besides its pen, so one function can
// serve several entries, as `JigsawPiece` and `Tiles` do. Sheep and cat have their origin at the
// feet or seat instead of the centre, which is why they are moved down by about 100.
std::vector<PromotedApp> PromotedApps() {
  return {{"blossom", kMint, kGreen, Blossom},
          {"mandala", kLilac, kPurple, LotusWheel},
          {"orbit", kNavy, kPurple, Planet},
          {"reef", kSky, kBlue, Fish},
          {"meadow", kYellow, kGreen, Butterfly},
          {"safari", kYellow, kOrange, Lion},
          {"dinos", kCream, kGold, Dinosaur},
          {"castles", kSky, kTeal, Castle},
          {"unicorns", kPink, kLilac, Unicorn},
          {"rockets", kBlue, kNavy, Placed(With(Rocket), 0, 0, 1.4, 40)},
          {"harvest", kCream, kTan, Apple},
          {"spooky", kPurple, kNavy, Pumpkin},
          {"easter", kIce, kMint, Egg},
          {"valentine", kCream, kPink, Enlarged(With(Heart, kRed))},
          {"garden", kSky, kMint, Tulip},
          {"ocean", kIce, kTeal, Whale},
          {"farm", kSky, kGreen, Placed(With(Sheep), -10, 105, 0.7)},
          {"trains", kIce, kSky, Placed(Engine, -4, -18, 1.3)},
          {"fairies", kPink, kPurple, Enlarged(With(Star, kGold))},
          {"robots", kYellow, kTeal, Enlarged(Robot)},
          {"kittens", kCream, kPink, Placed(With(Cat, {.legs = Legs::Sit}), 0, 100, 0.52)},
          {"patterns", kCream, kGold, Enlarged(With(Rosette, 8, Petal::Round))},
          {"jigwell.animals", kMint, kGreen, With(JigsawPiece, kGold)},
          {"jigwell.winter", kSky, kBlue, With(JigsawPiece, kWhite)},
          {"jigwell.travel", kYellow, kOrange, With(JigsawPiece, kTeal)},
          {"tessaly.kids", kMint, kTeal, With(Tiles, 2)},
          {"tessaly.classic", kNavy, kNavy, With(Tiles, 3)}};
}

}  // namespace tinsel::art
