/*
 * Draws sweets, cakes and drinks as layered flat shapes. Icing, dots and stripes are ornaments
 * handed over with the shape they decorate; they often reach past its edge and take their limits
 * from it. The same dripping icing serves the pudding and the cake tiers, fitted by scale or
 * stretch, and finished props such as Holly and Bow go on top.
 */
#include "artwork/motifs/sweets.h"

#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

/// Icing that runs down from the origin, 200 wide.
Path Drips() { return Blob("-110,-90! 110,-90! 110,6! 88,24 68,6 46,38 24,10 0,26 -22,8 -46,42 -68,8 -90,22 -110,4!"); }

}  // namespace

void Pudding(Pen pen) {
  pen.Shape(Twin("0,-58 56,-30 72,30 60,74! 0,74!"), kBrown, [](Pen inside, Box box) {
    // An ornament can be called like a function, so a ready pattern and the icing share one
    // lambda. The dots go first, as the icing must cover them.
    Dots(kWine, 24)(inside, box);
    inside.Shape(Drips().At(0, -12, 0.8), kCream);
  });
  pen.Shape(Twin("0,72! 82,72! 52,90! 0,90!"), kSky);
  // Turned over, one holly leaf stands up and two droop over the icing.
  Holly(pen.At(0, -60, 0.46, 180));
}

void Cupcake(Pen pen) {
  // The rays start from (0, 280), close to where the slanting sides would meet at about 284, so
  // the pleats follow the sides.
  pen.Shape(Polygon("-58,16 58,16 42,90 -42,90", 6), kRed, Rays(kCream, {0, 280}, 46));
  pen.Shape(Blob("-66,10 -48,-16 48,-16 66,10 44,28 0,24 -44,28"), kPink,
            pen.Scale() > 1.4 ? Dots(kWhite, 18) : nullptr);
  pen.Shape(Blob("-50,-20 -32,-44 36,-46 50,-24 0,-10"), kCream);
  pen.Shape(Blob("-32,-46 -12,-66 8,-76! 32,-52 0,-38"), kPink);
  pen.Shape(Circle(4, -82, 15), kRed);
}

void Peppermint(Pen pen) {
  pen.Shape(Circle(0, 0, 84), kWhite, [](Pen inside, Box) {
    Around(inside, 6, 0, [](Pen at) { at.Shape(Blob("0,0! 44,-26 96,-14! 92,38! 50,4"), kRed); });
  });
  // Covers the point where the red swirls meet.
  pen.Shape(Circle(0, 0, 17), kWhite);
}

void Lollipop(Pen pen) {
  pen.Shape(Rect(-7, 0, 14, 100, 6), kCream);
  // The sweet reaches down to about 15 and hides the top of the stick, which starts at 0.
  Peppermint(pen.At(0, -42, 0.68));
  Bow(pen.At(0, 32, 0.36), kGreen);
}

void WrappedSweet(Pen pen) {
  for (Pen end : pen.BothSides()) end.Shape(Blob("40,0! 86,-40! 92,-14! 86,0! 92,14! 86,40!"), kGold);
  // Overlaps the ends, which start at 40, by 14.
  pen.Shape(Oval(0, 0, 54, 40), kPurple, Stripes(kLilac, 18, 65));
}

void Cocoa(Pen pen, const Ornament& ornament) {
  pen.Shape(Tube(Curve("40,0 78,8 76,48 40,62"), 15), kRed);
  CandyCane(pen.At(26, -46, 0.56, 12).Flipped());
  pen.Shape(Fluffy(Oval(-6, -24, 48, 22), 26), kCream);
  pen.Shape(Blob("-38,-40 -20,-60 -8,-78! 14,-58 20,-38 -8,-32"), kWhite);
  // The mug follows the cane and cream to hide their lower parts; the rim then covers its top
  // edge.
  pen.Shape(Twin("0,-18! 56,-18! 54,50 34,90! 0,90!").At(-6, 0), kRed, ornament ? ornament : Badge(Snowflake, 0.66));
  pen.Shape(Rect(-66, -22, 120, 13, 6), kCream);
}

void StarBiscuit(Pen pen) {
  pen.Swollen(StarShape(0, 4, 80, 5, 0.52), 14, kTan);
  pen.Fine().Shape(StarShape(0, 4, 72, 5, 0.5), kWhite);
  pen.Shape(Circle(0, 4, 16), kRed);
}

void TreeBiscuit(Pen pen) {
  const Path tree = Twin("0,-84! 36,-34! 20,-34! 52,12! 32,12! 66,56! 12,56! 12,78! 0,78!");
  // One path serves both layers, so the biscuit shows as an even border of 12 around the icing,
  // and its foot comes to 78 + 12 = 90.
  pen.Swollen(tree, 12, kTan);
  pen.Fine().Shape(tree, kMint);
  for (Point sweet : {Point{0, -42}, {-14, -4}, {16, 4}, {-28, 38}, {24, 40}})
    pen.Shape(Circle(sweet.x, sweet.y, 9), kRed);
}

void MincePie(Pen pen) {
  // Moves the whole pie down so that its foot, at 66, lands on 90.
  pen = pen.At(0, 24);
  pen.Shape(Polygon("-76,4 76,4 56,66 -56,66", 5), kSilver, Rays(kGrey, {0, 260}, 38));
  pen.Shape(Twin("0,-52 50,-36 76,4! 0,4!"), kSand);
  pen.Shape(Fluffy(Rect(-78, -4, 156, 14, 7), 21), kTan);
  // Flattened to look as if it lies on the lid.
  pen.At(0, -30).Stretched(1, 0.55).Shape(StarShape(0, 0, 34), kCream);
}

void OrangeSlice(Pen pen) {
  pen.Shape(Circle(0, 0, 88), kOrange);
  pen.Fine().Shape(Circle(0, 0, 74), kCream);
  // Eight segments have 45 degrees each and fill about 40, which leaves pale pith between them.
  Around(pen, 8, 0, [](Pen at) { at.Fine().Shape(Polygon("0,-8 23,-64 -23,-64", 9), kGold); });
}

void TieredCake(Pen pen) {
  pen.Shape(Twin("0,66! 14,66! 16,80 38,90! 0,90!"), kSilver);
  const struct {
    double width, top;
    Trim trim;
  } tiers[] = {{150, 14, Trim::Stars}, {110, -30, Trim::Hearts}, {70, -70, Trim::Diamonds}};
  // Each tier stands on the top of the one before, so the heights are 50, 44 and 40.
  double bottom = 64;
  for (const auto& [width, top, trim] : tiers) {
    pen.Shape(Rect(-width / 2, top, width, bottom - top, 4), kPink,
              [&, width = width, top = top, trim = trim](Pen inside, Box) {
                if (inside.Scale() > 1.6)
                  Braid(inside, Segment({-width / 2, bottom - 10}, {width / 2, bottom - 10}), 20, trim);
                // The icing is made for a width of 200 but is really 220, so it overhangs each
                // tier a little and leaves no bare corners.
                inside.At(0, top + 6).Stretched(width / 200, 0.3).Shape(Drips(), kWhite);
              });
    bottom = top;
  }
  pen.Shape(Rect(-86, 63, 172, 8, 4), kSilver);
}

}  // namespace tinsel::art
