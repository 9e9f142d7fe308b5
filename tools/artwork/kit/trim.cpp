/*
 * Bends small figures along bands and repeats motifs round a centre. Braid does the bending;
 * Banded stacks several braids down a shape, and BraidRing runs one round a circle. PetalRing
 * places its petals with Around, and Rosette builds a flower from one or two such rings, the
 * larger first because each ring's disc covers the middle. Banded and Badge return ornaments that
 * hold copies of their arguments, so they can be run after the call has ended.
 */
#include "artwork/kit/trim.h"

#include <algorithm>

namespace tinsel::art {
namespace {

// Read with the same index as kFigures, so the two lists must stay in step and keep four entries
// to match the `% 4` at each use.
constexpr Colour kGrounds[] = {kRed, kCream, kGreen, kGold};
constexpr Colour kFigures[] = {kCream, kRed, kYellow, kWine};

/// One repeat of a trim, in a square from -50 to 50; whatever joins the band's edge reaches beyond it.
std::vector<Path> FiguresOf(Trim trim) {
  // The main figure comes first, since Braid keeps just that one on narrow bands.
  switch (trim) {
    case Trim::Plain:
      return {};
    case Trim::Beads:
      return {Circle(0, 0, 30)};
    case Trim::Teeth:
      return {Polygon("-50,70 -50,50 0,-50 50,50 50,70")};
    case Trim::Diamonds:
      return {Polygon("-50,0 0,-50 50,0 0,50")};
    case Trim::Arches:
      return {ArchShape(-50, -28, 100, 100), ArchShape(-24, 4, 48, 70)};
    case Trim::Stars:
      return {StarShape(0, 3, 39)};
    case Trim::Hearts:
      return {HeartShape(0, -1, 34)};
    case Trim::Leaves:
      return {LeafShape({-46, 0}, {42, -36}, 30), LeafShape({-46, 0}, {42, 36}, 30)};
    case Trim::Ladder:
      return {Rect(-25, -70, 50, 140)};
    case Trim::Rope:
      return {Blob("-60,60! -36,30 -14,-30 10,-60! 60,-60! 36,-30 14,30 -10,60!")};
    case Trim::Flowers:
      return {Fluffy(Circle(0, 0, 28), 29, 0.42), Circle(0, 0, 12)};
    case Trim::Chevrons:
      return {Polygon("-50,-60 0,-60 45,0 0,60 -50,60 -5,0")};
    case Trim::Firs:
      return {Twin("0,-40! 22,-6! 12,-6! 34,26! 8,26! 8,40! 0,40!")};
  }
  return {};
}

Path PetalShape(Petal petal) {
  // The tip is at y = -100 and the foot at 40, behind the origin, where PetalRing's disc covers
  // it.
  switch (petal) {
    case Petal::Round:
      return Twin("0,-100 38,-80 50,-30 40,40! 0,40!");
    case Petal::Flame:
      return Twin("0,-100! 18,-74 50,-30 34,40! 0,40!");
    case Petal::Spike:
      return Twin("0,-100! 50,0! 30,40! 0,40!");
    default:
      return Twin("0,-100! 48,-28 36,40! 0,40!");
  }
}

}  // namespace

void Braid(Pen pen, const Path& spine, double width, Trim trim, Colour ground, Colour figure) {
  constexpr int kStepsPerRepeat = 6;
  const bool closed = spine.contours.front().closed;
  int repeats = std::max(1, static_cast<int>(std::round(spine.Length() / width)));
  // Rounds to a multiple of four, 9 to 8 and 10 to 12, so that a ring looks the same after a
  // quarter turn.
  if (closed) repeats = (repeats + 2) / 4 * 4;
  const int steps = repeats * kStepsPerRepeat;
  // An open spine needs one more station than steps, for its far end; on a closed one the end is
  // the start again.
  const std::vector<Station> stations = spine.Stations(steps + !closed);
  const auto station = [&](int i) { return stations[closed ? (i + steps) % steps : std::clamp(i, 0, steps)].at; };
  const auto offset = [&](int i, double by) {
    // The direction comes from the two neighbouring stations. Turned by 90 degrees, a positive
    // `by` lies below a spine that runs right.
    return station(i) + Polar(by, (station(i + 1) - station(i - 1)).Angle() + 90);
  };

  std::vector<Point> upper, lower;
  for (int i = 0; i < static_cast<int>(stations.size()); ++i) {
    upper.push_back(offset(i, -width / 2));
    lower.push_back(offset(i, width / 2));
  }
  // An open band becomes one outline, out along the upper edge and back along the lower. A closed
  // one keeps two contours, the inner being the hole.
  if (!closed) upper.insert(upper.end(), lower.rbegin(), lower.rend());
  std::vector<Path> figures = FiguresOf(trim);
  // Leaves needs both of its halves. Plain must stay empty, as resizing would add a path without
  // the contour that the loop below reads.
  if (width * pen.Scale() < 44 && trim != Trim::Leaves && !figures.empty()) figures.resize(1);

  pen.Shape(closed ? Polygon(upper) + Polygon(lower) : Polygon(upper), ground, [&](Pen inside, Box) {
    for (int repeat = 0; repeat < repeats; ++repeat) {
      for (Path bent : figures) {
        for (Point& point : bent.contours.front().points) {
          // In repeat 0, x = 25 gives (0.5 + 0.25) * 6 = 4.5, halfway between steps 4 and 5.
          // Figures reaching past the first repeat give negative values, hence the floor.
          const double along = (repeat + 0.5 + point.x / 100) * kStepsPerRepeat, across = point.y / 100 * width;
          const int step = static_cast<int>(std::floor(along));
          point = Mix(offset(step, across), offset(step + 1, across), along - step);
        }
        inside.Shape(bent, figure);
      }
    }
  });
}

Ornament Banded(std::vector<Trim> trims, double sag) {
  return [=](Pen pen, Box box) {
    const auto weight = [](Trim trim) { return trim == Trim::Plain ? 0.4 : 1; };
    double total = 1.1;  // The ends stay bare.
    for (const Trim trim : trims) total += weight(trim);
    // Stars, Plain, Hearts in a height of 350 total 3.5, so a unit is 100 and 55 stays bare at
    // each end. `half` reaches a unit past the sides, which keeps the band's ends out of view.
    const double unit = box.Height() / total, half = box.Width() / 2 + unit, drop = sag * box.Width();
    double top = box.top + 0.55 * unit;
    for (size_t i = 0; i < trims.size(); ++i) {
      const double width = unit * weight(trims[i]);
      // Each band overlaps the one before a little, so that no sliver opens where they curve.
      if (trims[i] != Trim::Plain) {
        Braid(pen.At(box.Centre().x, top + width / 2), Curve({{-half, -drop}, {0, drop / 2}, {half, -drop}}),
              width * 1.01, trims[i], kGrounds[(i + 1) % 4], kFigures[(i + 1) % 4]);
      }
      top += width;
    }
  };
}

void Around(Pen pen, int count, double radius, const Motif& motif, double phase) {
  // Turning before moving points each motif's top outwards. With 8 motifs and phase 0.5, the first
  // stands at 22.5 degrees from the top.
  for (int i = 0; i < count; ++i) motif(pen.Turned(360 * (i + phase) / count).At(0, -radius));
}

void PetalRing(Pen pen, int count, double inner, double outer, Petal petal, double phase) {
  const double length = outer - inner,
               width = 2 * (inner + length * (petal == Petal::Spike ? 0 : 0.3)) * std::tan(Radians(180.0 / count));
  // Neighbours meet where the petal is widest: 0.3 of the way out, or at the foot for Spike. Eight
  // petals from 30 to 100 are 2 * 51 * tan(22.5) = 42.2 wide.
  const Path shape = PetalShape(petal).Stretched(width / 100, length / 100);
  const int colour = (count + static_cast<int>(outer)) % 4;
  const double room = std::min(width, length) * pen.Scale();
  Around(
      pen, count, inner,
      [&](Pen at) {
        at.Shape(shape, kGrounds[colour]);
        if (room > 42) at.Fine().Shape(shape.At(0, 0, 0.62), kFigures[colour]);
        if (room > 85) at.Fine().Shape(shape.At(0, 0, 0.3), kGrounds[colour]);
      },
      phase);
  pen.Shape(Circle(0, 0, inner), kIce);
}

void BraidRing(Pen pen, double inner, double outer, Trim trim) {
  const int colour = static_cast<int>(trim) % 4;
  // The disc goes first, because the braid has a hole through which its middle must show.
  pen.Fill(Circle(0, 0, outer), kIce);
  Braid(pen, Circle(0, 0, (inner + outer) / 2), outer - inner, trim, kGrounds[colour], kFigures[colour]);
}

void Rosette(Pen pen, int petals, Petal petal) {
  const bool isLarge = pen.Scale() > 0.9;
  // Half a step of phase puts these petals behind the gaps of the ring drawn next.
  if (isLarge) PetalRing(pen, petals, 45, 100, petal, 0.5);
  PetalRing(pen, petals, isLarge ? 22 : 30, isLarge ? 72 : 100, petal);
  if (isLarge) pen.Shape(Circle(0, 0, 11), kGold);
}

Ornament Badge(Motif motif, double share) {
  // A motif is 200 across, so a box of 80 by 120 with share 0.8 gives scale 0.32, a radius of 32.
  return [=](Pen pen, Box box) { motif(pen.At(box.Centre(), share * std::min(box.Width(), box.Height()) / 200)); };
}

void BeadString(Pen pen, const Path& string, double radius, Colour colour) {
  // Beads sit about 1.85 radii apart, so they touch or overlap slightly. An open string 100 long
  // with radius 5 gets 10 + 1 beads.
  for (const Station& bead : string.Stations(static_cast<int>(string.Length() / radius / 1.85) + 1)) {
    pen.Shape(Circle(bead.at.x, bead.at.y, radius), colour);
  }
}

}  // namespace tinsel::art
