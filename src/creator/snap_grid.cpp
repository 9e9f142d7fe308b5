/*
 * Records strokes as marked pixels and looks for the nearest one along a direction. Mark reports
 * which cells it changed, so that Unmark can later take back just those.
 */
#include "creator/snap_grid.h"

namespace tinsel {
namespace {

/// Nothing is found this close to the bottom and left, or to the top and right.
constexpr float kLowMargin = 1, kHighMargin = 5;

Vec2i Nearest(Vec2 point) { return {RoundToInt(point.x), RoundToInt(point.y)}; }

}  // namespace

bool SnapGrid::IsEmpty() const { return std::ranges::find(cells, true) == cells.end(); }

void SnapGrid::Mark(Vec2 from, Vec2 to, Cells& newlyMarked) {
  const Vec2 piece = to - from;
  // Counting along the longer side leaves no gaps: (2, 2) to (6, 4) takes 4 steps and so 5
  // samples.
  const int steps = RoundToInt(std::max(std::abs(piece.x), std::abs(piece.y)));
  if (steps == 0) return;
  for (int step = 0; step <= steps; ++step) {
    const Vec2i cell = Nearest(from + piece * float(step) / float(steps));
    // Cells that an earlier stroke marked are left out of the list, or undoing this stroke would
    // erase them too.
    if (!Holds(cell) || cells[IndexOf(cell)]) continue;
    cells[IndexOf(cell)] = true;
    newlyMarked.push_back(cell);
  }
}

void SnapGrid::Unmark(std::span<const Vec2i> marked) {
  for (Vec2i cell : marked) {
    if (Holds(cell)) cells[IndexOf(cell)] = false;
  }
}

std::optional<Vec2> SnapGrid::NearestInDirection(Vec2 source, Vec2 direction, int reach) const {
  const Vec2 unit = glm::normalize(direction);
  // A zero direction has no unit vector, so nothing is found.
  if (!IsFinite(unit)) return {};
  for (int distance = 1; distance < reach; ++distance) {
    const Vec2 offset = unit * float(distance);
    if (const auto ahead = Probe(source + offset)) return ahead;
    if (const auto behind = Probe(source - Vec2(Nearest(offset)))) return behind;
  }
  return {};
}

std::optional<Vec2> SnapGrid::Probe(Vec2 point) const {
  if (std::min(point.x, point.y) <= kLowMargin) return {};
  if (point.x >= size.x - kHighMargin || point.y >= size.y - kHighMargin) return {};
  // With the two neighbours, a search cannot slip between the cells of a diagonal.
  for (Vec2 offset : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
    // Returns the probed position with its fraction, not the rounded cell.
    if (IsMarked(Nearest(point + offset))) return point + offset;
  }
  return {};
}

}  // namespace tinsel
