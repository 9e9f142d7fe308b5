/*
 * Draws leaves, sprigs, cones and fir garlands. Leaves share one helper that picks their veins by
 * size on the page, and the wreath and the spray are put together from the simpler pieces.
 * Overlaps matter throughout: rings, scales and tufts are painted in the order in which they
 * should lie on each other, with berries and bows last to hide the joins.
 */
#include "artwork/motifs/greenery.h"

#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

/// A leaf from the origin upwards, divided by as many veins as it has room for.
void VeinedLeaf(Pen pen, const Path& outline, Colour colour) {
  // `room` is the leaf's length on the page. Up to 55 it gets no vein, up to 110 a midrib of 0.7
  // of its length, above that a full one, and from 150 side veins as well. A leaf of 100 at scale
  // 1.5 just gets them.
  const double length = outline.Bounds().Height(), room = length * pen.Scale();
  pen.Shape(outline, colour, [&](Pen inside, Box) {
    if (room > 55) inside.Line(Segment({}, {0, room > 110 ? -length : -0.7 * length}));
    if (room < 150) return;
    for (double y : {0.3, 0.47, 0.64}) inside.Line(Polyline("-40,-32 0,0 40,-32").At(0, -y * length, length / 100));
  });
}

}  // namespace

void Poinsettia(Pen pen) {
  const Path bract = Twin("0,-100! 12,-82 25,-54 0,0!");
  Around(
      pen, 6, 0, [&](Pen at) { VeinedLeaf(at, bract, kGreen); }, 0.5);
  Around(pen, 6, 0, [&](Pen at) { VeinedLeaf(at, bract.At(0, 0, 0.92), kRed); });
  if (pen.Scale() > 0.7)
    Around(
        pen, 6, 0, [&](Pen at) { VeinedLeaf(at, bract.At(0, 0, 0.56), kWine); }, 0.5);
  if (pen.Scale() > 0.9) Around(pen, 6, 11, [](Pen at) { at.Shape(Circle(0, 0, 6.5), kGold); });
  // On small drawings the ring of gold dots is left out and one larger centre takes its place.
  pen.Shape(Circle(0, 0, pen.Scale() > 0.9 ? 7 : 16), kYellow);
}

void Mistletoe(Pen pen) {
  const Path leaf = Twin("0,0! 13,36 0,60");
  pen.Line(Polyline("0,-100 0,-66"));
  for (const auto& [degrees, length] : {std::pair{42, 62.0}, {-42, 62.0}, {0, 104.0}}) {
    // The pen turns at the knot and then moves along the stalk, so the fork's origin is the
    // stalk's tip and the knot lies at (0, -length).
    const Pen fork = pen.At(0, -66, 1, degrees).At(0, length);
    fork.Shape(Tube(Segment({0, -length}, {}), 7), kGreen);
    for (Pen side : fork.BothSides()) {
      side.At(0, -length * 0.42, 0.72, -48).Shape(leaf, kGreen);
      side.Turned(-24).Shape(leaf, kMint);
    }
    for (Point berry : {Point{-8, -2}, {8, -2}, {0, 11}}) fork.Shape(Circle(berry.x, berry.y, 9), kWhite);
  }
  Bow(pen.At(0, -68, 0.42));
}

void PineCone(Pen pen) {
  pen.Shape(Rect(-6, -100, 12, 34, 5), kBrown);
  // Rows run from the bottom up, each overlapping the one below. Odd and even counts alternate,
  // and the colour depends on that.
  const int scalesInRow[] = {1, 2, 3, 4, 3, 4, 3};
  double y = 68;
  for (const int count : scalesInRow) {
    for (int i = 0; i < count; ++i) {
      // Centres the row on x = 0. The row at y = -12 is spaced at 34 instead of 28, which puts its
      // three scales at -34, 0 and 34 between wider rows of four.
      const double x = (i - (count - 1) / 2.0) * (y > -20 && y < 0 ? 34 : 28);
      pen.At(x, y, 1, -x * 0.45).Shape(Twin("0,-22 17,-4 0,28!"), count % 2 ? kTan : kBrown);
    }
    y -= 20;
  }
}

void FirSprig(Pen pen) {
  if (pen.Scale() < 1.3) pen = pen.Fine();
  // Gives six pairs of needles, from y = -52 to 58. The stem is painted last to cover their bases.
  for (double y = -52; y < 80; y += 22) {
    for (Pen side : pen.BothSides()) side.Shape(LeafShape({0, y}, {46 + y * 0.1, y - 40}, 17), kGreen);
  }
  pen.Shape(LeafShape({0, -48}, {0, -102}, 17), kGreen);
  pen.Shape(Tube(Polyline("0,96 0,-52"), 10, 7), kBrown);
}

void BerrySprig(Pen pen) {
  for (Pen side : pen.BothSides()) {
    for (double y : {70, 4}) VeinedLeaf(side.At(0, y, 1, 48), LeafShape({}, {0, -70}, 30), kMint);
    side.Line(Polyline("0,-30 24,-56"));
    side.Shape(Circle(26, -60, 14), kRed);
  }
  pen.Line(Polyline("0,98 0,-80"));
  pen.Shape(Circle(0, -85, 14), kRed);
}

void HollyLeaf(Pen pen) {
  VeinedLeaf(pen.At(0, 96), Twin("0,-196! 14,-166 38,-158! 32,-128 54,-108! 38,-82 50,-54! 26,-40 24,-16! 0,0!"),
             kGreen);
}

void FirRope(Pen pen, const Path& spine, double width) {
  const Path tuft = Blob("-30,0! 4,-42 40,-54! 34,-34! 66,-32! 52,-14! 84,0! 52,14! 66,32! 34,34! 40,54! 4,42");
  // One tuft for each half width of rope, rounded down: the wreath's half, about 210 long and 50
  // wide, asks for 8. `width` must be positive.
  const std::vector<Station> stations = spine.Stations(static_cast<int>(spine.Length() / width / 0.5));
  // Counts down so that tufts nearer the start lie on top. Testing before the decrement lets the
  // unsigned index stop at 0 and copes with an empty list.
  for (size_t i = stations.size(); i-- > 0;) {
    const Pen at = pen.At(stations[i].at, width / 100, stations[i].heading).At(-25, 0);
    at.Shape(tuft, i % 2 ? kGreen : kPine);
    if (at.Scale() > 0.8) at.Detail(Polyline("30,0 56,0") + Polyline("20,-14 40,-22") + Polyline("20,14 40,22"));
  }
}

void FirWreath(Pen pen) {
  if (pen.Scale() < 1.5) pen = pen.Fine();
  // Each half starts at the bottom, at 90 degrees, and stops 8 short of the top. The bow covers
  // the place where they meet.
  for (Pen side : pen.BothSides()) FirRope(side, Arc(0, 0, 70, 90, -82), 50);
  Around(pen, 7, 70, [](Pen at) { at.Shape(Circle(0, 0, 12), kGold); });
  Bow(pen.At(0, 64, 0.44));
}

void Spray(Pen pen) {
  for (Pen side : pen.BothSides()) {
    FirSprig(side.At(118, 4, 0.85, 92));
    // The two leaves are turned 32 degrees to either side of 90, so they spread evenly above and
    // below the fir.
    HollyLeaf(side.At(66, -36, 0.55, 58));
    HollyLeaf(side.At(64, 36, 0.55, 122));
    for (Point berry : {Point{52, -10}, {52, 12}, {70, 1}}) side.Shape(Circle(berry.x, berry.y, 12), kRed);
  }
}

}  // namespace tinsel::art
