/*
 * Samples smooth curves into point arrays that the caller provides, without resizing them: a
 * spline through given points, and a closed ellipse.
 */
#include "platform/gfx/lines/curves.h"

namespace tinsel {
namespace {

constexpr float kLeastKnotSpacing = 1e-4f;

float KnotSpacing(Vec2 a, Vec2 b) { return std::sqrt(glm::distance(a, b)); }

/// The point `t` of the way from `b` to `c`.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const float middle = KnotSpacing(b, c);
  if (middle < kLeastKnotSpacing) return b;
  // A repeated end point gives a spacing of 0, which the divisions below could not take.
  const auto orMiddle = [&](float spacing) { return spacing < kLeastKnotSpacing ? middle : spacing; };
  const float before = orMiddle(KnotSpacing(a, b)), after = orMiddle(KnotSpacing(c, d));

  // Both tangents are scaled by `middle` to suit a `t` that runs from 0 to 1, for the Hermite
  // blend that meets `b` at 0 and `c` at 1.
  const Vec2 leaving = middle * ((b - a) / before - (c - a) / (before + middle)) + (c - b);
  const Vec2 arriving = middle * ((d - c) / after - (d - b) / (middle + after)) + (c - b);
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * b + t * leaving) + t * t * ((1 + 2 * rest) * c - rest * arriving);
}

}  // namespace

void WriteSpline(std::span<const Vec2> through, int segments, std::span<Vec2> points, int start) {
  if (through.empty() || segments < 1 || start < 0) return;
  const int gaps = int(through.size()) - 1;
  const auto at = [&](int index) { return through[std::clamp(index, 0, gaps)]; };
  for (int i = 0; i <= segments && start + i < std::ssize(points); ++i) {
    // Whole numbers keep the gap and its remainder exact: with 3 gaps and 6 segments, `i` = 3
    // gives 9 / 6 = gap 1 and `t` = 3 / 6. At `i` = `segments`, `b` and `c` are both the last
    // point, which is answered as it is.
    const int gap = i * gaps / segments;
    const float t = float(i * gaps % segments) / segments;
    points[start + i] = CatmullRom(at(gap - 1), at(gap), at(gap + 1), at(gap + 2), t);
  }
}

void WriteEllipse(Vec2 centre, Vec2 radii, std::span<Vec2> points) {
  if (points.size() < 2) return;
  const std::size_t segments = points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const float angle = 2 * kPi * i / segments;
    points[i] = centre + radii * Vec2(std::sin(angle), std::cos(angle));
  }
  // Copied, so that rounding cannot leave the outline open.
  points.back() = points.front();
}

}  // namespace tinsel
