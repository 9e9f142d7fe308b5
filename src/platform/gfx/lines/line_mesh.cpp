#include "platform/gfx/lines/line_mesh.h"

#include <optional>

namespace tinsel {
namespace {

constexpr int kLeft = 0, kRight = 2, kColumns = 3;

// Turns, in degrees.
constexpr float kRoundStep = 15;
constexpr float kSharpestWeld = 60;
/// Beyond this the edges that cross are those of a loop that was drawn, whose hole must stay.
constexpr float kSharpestFold = 176;
/// A fold's edge that bends the other way by more than this is the outside of the next corner, which must stay too.
constexpr float kMostCounterTurn = 25;

/// How many rungs to either side of a fold are searched for the crossing that ends it.
constexpr std::size_t kFoldReach = 40;
constexpr std::size_t kMostPointsSkipped = 16;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 LeftOf(Vec2 heading) { return {-heading.y, heading.x}; }

bool IsNearSegment(Vec2 point, Vec2 from, Vec2 to, float tolerance) {
  const Vec2 span = to - from;
  const float t = Clamp01(glm::dot(point - from, span) / std::max(SquaredLength(span), 1e-12f));
  return SquaredLength(from + span * t - point) <= tolerance * tolerance;
}

std::optional<Vec2> Crossing(Vec2 a, Vec2 aEnd, Vec2 b, Vec2 bEnd) {
  const float skew = Cross(aEnd - a, bEnd - b);
  if (std::abs(skew) < 1e-9f) return std::nullopt;
  const float onA = Cross(b - a, bEnd - b) / skew, onB = Cross(b - a, aEnd - a) / skew;
  if (onA < 0 || onA > 1 || onB < 0 || onB > 1) return std::nullopt;
  return Lerp(a, aEnd, onA);
}

}  // namespace

bool LineMesh::IsBuiltFrom(std::span<const Vec2> line, const LineShape& lineShape) const {
  return shape == lineShape && std::ranges::equal(source, line);
}

void LineMesh::Update(std::span<const Vec2> line, const LineShape& lineShape) {
  const std::size_t same = shape == lineShape ? std::ranges::mismatch(source, line).in1 - source.begin() : 0;
  shape = lineShape;
  source.assign(line.begin(), line.end());

  // A stop depends on the point after it, and a rung on the stop after its own.
  while (!path.empty() && path.back().source + 1 >= same) path.pop_back();
  while (!rungs.empty() && rungs.back().stop + 1 >= path.size()) rungs.pop_back();
  ExtendPath();
  ExtendRungs();
  LayTriangles();
}

/// Leaves out the points that make no visible difference: triangles are what a software renderer is slowest at.
void LineMesh::ExtendPath() {
  const float tolerance = std::clamp(shape.width / 100, 0.f, 0.08f);
  for (std::size_t i = path.empty() ? 0 : path.back().source + 1; i < source.size(); ++i) {
    if (!IsFinite(source[i])) continue;
    if (path.empty()) {
      path.push_back({i, source[i], 0});
      continue;
    }
    const Stop last = path.back();
    const float distance = glm::distance(last.position, source[i]);
    if (distance <= tolerance) continue;
    const auto isCovered = [&](Vec2 point) { return IsNearSegment(point, last.position, source[i + 1], tolerance); };
    const bool skip = i + 1 < source.size() && i - last.source < kMostPointsSkipped &&
                      std::all_of(&source[last.source + 1], &source[i + 1], isCovered);
    if (!skip) path.push_back({i, source[i], last.along + distance});
  }
}

void LineMesh::ExtendRungs() {
  if (path.size() == 1) rungs = {{0, {1, 0}, 0, 1}};
  const auto headingFrom = [&](std::size_t i) { return glm::normalize(path[i + 1].position - path[i].position); };

  for (std::size_t i = rungs.empty() ? 0 : rungs.back().stop + 1; i < path.size(); ++i) {
    const auto add = [&](Vec2 heading, float stretch) {
      const float turned = rungs.empty() ? 0 : rungs.back().turned + SignedAngle(rungs.back().heading, heading);
      rungs.push_back({i, heading, turned, stretch});
    };
    const Vec2 arriving = headingFrom(i == 0 ? 0 : i - 1);
    const Vec2 leaving = i + 1 < path.size() ? headingFrom(i) : arriving;
    const float turn = SignedAngle(arriving, leaving), sharpness = std::abs(turn), half = glm::radians(sharpness / 2);
    const bool weld = shape.join == LineJoin::Weld && sharpness <= kSharpestWeld &&
                      shape.width / 2 * std::tan(half) <= shape.maxWeldDistance;
    if (weld || sharpness <= kRoundStep) {
      add(glm::normalize(arriving + leaving), 1 / std::cos(half));
    } else {
      const int steps = int(std::ceil(sharpness / kRoundStep));
      for (int step = 0; step <= steps; ++step) add(Rotated(arriving, turn * step / steps), 1);
    }
  }
}

void LineMesh::LayTriangles() {
  points.clear();
  triangles.clear();
  if (rungs.empty() || !(shape.width > 0)) return;

  for (const Rung& rung : rungs) AddRungPoints(rung);
  firstCapPoint = points.size();
  RemoveFolds(kLeft);
  RemoveFolds(kRight);
  for (std::uint32_t front = kColumns; front < firstCapPoint; front += kColumns) Join(front - kColumns, front);
  if (shape.capped) {
    AddCap(rungs.front(), false);
    AddCap(rungs.back(), true);
  }

  Vec2 low = points.front().position, high = low;
  for (const Point& point : points) {
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
  }
  bounds = Rect::Between(low, high);
}

void LineMesh::AddRungPoints(const Rung& rung) {
  const Stop& stop = path[rung.stop];
  for (const float side : {1.f, 0.f, -1.f}) {
    const Vec2 outward = LeftOf(rung.heading) * rung.stretch * side;
    points.push_back({stop.position + outward * (shape.width / 2), outward, side, stop.along});
  }
}

/// In a turn tighter than the line is wide, the inner edge runs backwards and makes a loop within the line.
void LineMesh::RemoveFolds(int column) {
  const auto runsBackwards = [&](std::size_t i) {
    const Vec2 step = points[(i + 1) * kColumns + column].position - points[i * kColumns + column].position;
    return glm::dot(step, rungs[i].heading + rungs[i + 1].heading) < 0;
  };
  for (std::size_t first = 0; first + 1 < rungs.size();) {
    std::size_t last = first;
    while (last + 1 < rungs.size() && runsBackwards(last)) ++last;
    first = last == first ? first + 1 : CutFold(column, first, last);
  }
}

/// Finds where the edge before rung `first` crosses the edge after rung `last`, and draws the loop between them
/// together into that point. Answers the last rung dealt with.
std::size_t LineMesh::CutFold(int column, std::size_t first, std::size_t last) {
  const auto edge = [&](std::size_t rung) -> Point& { return points[rung * kColumns + column]; };
  const float side = edge(first).side;
  const auto bendsAway = [&](std::size_t from, std::size_t to) {
    return side * (rungs[from].turned - rungs[to].turned) > kMostCounterTurn;
  };
  for (std::size_t to = last; to + 1 < rungs.size() && to < last + kFoldReach && !bendsAway(last, to); ++to) {
    for (std::size_t from = first; from > 0 && from + kFoldReach > first && !bendsAway(from, first); --from) {
      if (std::abs(rungs[to].turned - rungs[from].turned) > kSharpestFold) break;
      const auto crossing =
          Crossing(edge(from - 1).position, edge(from).position, edge(to).position, edge(to + 1).position);
      if (!crossing) continue;

      const Vec2 before = LeftOf(glm::normalize(edge(from).position - edge(from - 1).position));
      const Vec2 after = LeftOf(glm::normalize(edge(to + 1).position - edge(to).position));
      const Vec2 outward = side * (before + after) / std::max(1 + glm::dot(before, after), 0.05f);
      for (std::size_t i = from; i <= to; ++i) {
        const Stop& stop = path[rungs[i].stop];
        edge(i) = {*crossing, outward, side, stop.along + glm::dot(*crossing - stop.position, rungs[i].heading)};
      }
      return to;
    }
  }
  return last;
}

void LineMesh::AddCap(const Rung& rung, bool atEnd) {
  const auto base = std::uint32_t(points.size()), tip = base + kColumns;
  const Vec2 away = atEnd ? rung.heading : -rung.heading;
  AddRungPoints(rung);
  for (std::uint32_t i = base; i < tip; ++i) {
    points[i].along = 0;
    points.push_back({points[i].position + away * (shape.width / 2), points[i].outward + away, points[i].side, 1});
  }
  atEnd ? Join(base, tip) : Join(tip, base);
}

/// Fills the space between two rungs, given by their first points.
void LineMesh::Join(std::uint32_t back, std::uint32_t front) {
  const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A triangle that is turned over belongs to a fold, and others already cover it.
    const Vec2 corner = points[a].position;
    if (Cross(points[b].position - corner, points[c].position - corner) > 0)
      triangles.insert(triangles.end(), {a, b, c});
  };
  add(back + 1, front + 1, front);
  add(back + 1, front, back);
  add(back + 1, front + 2, front + 1);
  add(back + 1, back + 2, front + 2);
}

}  // namespace tinsel
