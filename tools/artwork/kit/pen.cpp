/*
 * Maps path points from a pen's own units to page units through its origin and two axes, then
 * hands the result to the paper. Copied pens keep pointing to the same paper, so calls through
 * different pens still paint in the order they run. Line widths are chosen after the mapping,
 * which keeps them independent of a pen's scale. Sprinkle and Nestle ask the paper for its gaps,
 * so vacate, reserve and draw before calling either.
 */
#include "artwork/kit/pen.h"

#include <algorithm>

#include "artwork/kit/paper.h"

namespace tinsel::art {
namespace {

constexpr double kOutlineWidth = 4.8, kDetailWidth = 3.1;
constexpr double kSmallShape = 56;
constexpr double kSprinkleMargin = 9;

/// Makes every contour run clockwise, so that overlapping ones add up.
Path Clockwise(Path path) {
  for (auto& [points, closed] : path.contours) {
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      // Shoelace sum, twice the signed area. With y running down, a positive sum means clockwise:
      // (0,0), (1,0), (1,1) gives 1. Merged calls this on page points, because a flipped pen
      // reverses the direction.
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::ranges::reverse(points);
  }
  return path;
}

}  // namespace

Pen Pen::At(double x, double y, double scale, double degrees) const {
  // The offset is measured in the old axes, so the new scale and turn leave it alone. At(10, 0, 2,
  // 90) on a new pen gives origin (10, 0), x axis (0, 2) and y axis (-2, 0).
  const Point turn = Polar(scale, degrees);
  Pen pen = *this;
  pen.origin = origin + xAxis * x + yAxis * y;
  pen.xAxis = xAxis * turn.x + yAxis * turn.y;
  pen.yAxis = yAxis * turn.x - xAxis * turn.y;
  return pen;
}

Pen Pen::Stretched(double kx, double ky) const {
  Pen pen = *this;
  pen.xAxis = xAxis * kx;
  pen.yAxis = yAxis * ky;
  return pen;
}

Pen Pen::Fine() const {
  Pen pen = *this;
  pen.fine = true;
  return pen;
}

// The geometric mean: axes 4 and 1 long give 2. Lengths ignore sign, so a flipped pen keeps its
// scale.
double Pen::Scale() const { return std::sqrt(xAxis.Length() * yAxis.Length()); }

Path Pen::OnPage(const Path& path) const {
  Path placed = path;
  for (Path::Contour& contour : placed.contours)
    for (Point& point : contour.points) point = origin + xAxis * point.x + yAxis * point.y;
  return placed;
}

double Pen::WidthFor(const Path& onPage) const {
  const Box box = onPage.Bounds();
  const bool small = std::max(box.Width(), box.Height()) < kSmallShape;
  return (fine || small ? kDetailWidth : kOutlineWidth) * paper->LineWeight();
}

void Pen::Shape(const Path& path, Colour colour, const Ornament& ornament) const {
  Fill(path, colour);
  // The ornament gets bounds in the pen's units, not the page's. The line follows it, to cover its
  // clipped edge.
  if (ornament) Inside(path, [&](Pen pen) { ornament(pen.Fine(), path.Bounds()); });
  Line(path);
}

void Pen::Merged(const Path& path, Colour colour, const Ornament& ornament) const {
  const Path placed = Clockwise(OnPage(path));
  // Half of this double-width stroke falls inside the contours, where the fill then hides it
  // together with the seams between overlapping ones.
  paper->Stroke(placed, 2 * WidthFor(placed), kInk);
  paper->Fill(placed, colour, Paper::Overlap::Adds);
  if (!ornament) return;
  paper->PushClip(placed, Paper::Overlap::Adds);
  ornament(Fine(), path.Bounds());
  paper->PopClip();
}

void Pen::Swollen(const Path& path, double margin, Colour colour, const Ornament& ornament) const {
  const Path placed = OnPage(path);
  const double width = 2 * margin * Scale();
  paper->Stroke(placed, width + 2 * WidthFor(placed), kInk);
  paper->Stroke(placed, width, colour);
  // The first contour decides for the whole path, so there must be one. An open path is finished
  // here and its ornament is ignored.
  if (!path.contours.front().closed) return;
  paper->Fill(placed, colour, Paper::Overlap::Adds);
  if (!ornament) return;
  paper->PaintThrough(placed, width, [&] { ornament(Fine(), path.Bounds()); });
}

void Pen::Fill(const Path& path, Colour colour) const { paper->Fill(OnPage(path), colour, Paper::Overlap::Cuts); }

void Pen::Line(const Path& path) const {
  const Path placed = OnPage(path);
  paper->Stroke(placed, WidthFor(placed), kInk);
}

void Pen::Inside(const Path& path, const Motif& draw) const {
  paper->PushClip(OnPage(path), Paper::Overlap::Cuts);
  draw(*this);
  paper->PopClip();
}

void Pen::Vacate(const Path& path) const { paper->Vacate(OnPage(path)); }

void Pen::Reserve(const Path& path) const { paper->Reserve(OnPage(path)); }

void Pen::Sprinkle(const std::vector<Motif>& motifs, double smallest, double largest, int most) const {
  constexpr double kSizes[] = {1, 0.6, 0.85, 0.4, 0.7}, kTilts[] = {0, 14, -10, 20, -18, 7, -5};
  std::vector<Paper::Gap> gaps = paper->Gaps();
  // The gaps are read once and then shrunk by hand. With `smallest` 10 and a motif of radius 20, a
  // gap centred 50 away is left 50 - 20 - 12 = 18, below the 19 needed, and the filled gap turns
  // negative.
  for (int i = 0; i < most && !gaps.empty(); ++i) {
    const Paper::Gap widest = *std::ranges::max_element(gaps, {}, &Paper::Gap::radius);
    if (widest.radius < smallest + kSprinkleMargin) break;
    const double radius = std::min(widest.radius - kSprinkleMargin, std::lerp(smallest, largest, kSizes[i % 5]));
    motifs[i % motifs.size()](Pen(*paper).At(widest.centre, radius / 100, kTilts[i % 7]));
    // Sprinkles keep further from each other than from the rest, which spreads them evenly.
    for (Paper::Gap& gap : gaps)
      gap.radius = std::min(gap.radius, (gap.centre - widest.centre).Length() - radius - 1.2 * smallest);
  }
}

bool Pen::Nestle(const Motif& motif, double radius, double degrees, Point towards) const {
  std::vector<Paper::Gap> gaps = paper->Gaps();
  std::erase_if(gaps, [&](const Paper::Gap& gap) { return gap.radius < radius + kSprinkleMargin; });
  if (gaps.empty()) return false;
  const auto remoteness = [&](const Paper::Gap& gap) { return (gap.centre - towards).Length(); };
  // Gap centres are page positions, so a new pen is used and this one's place, scale and turn have
  // no effect; `towards` is in page units too.
  motif(Pen(*paper).At(std::ranges::min(gaps, {}, remoteness).centre, radius / 100, degrees));
  return true;
}

}  // namespace tinsel::art
