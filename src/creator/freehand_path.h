#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace tinsel {

/// The smooth line that grows behind a finger in the creator: straight pieces up to four points, a spline from then on.
class FreehandPath {
 public:
  /// A longer stroke goes on in a new path, which keeps the work of a move small.
  static constexpr int kMaxAcceptedPoints = 149;

  explicit FreehandPath(Vec2 start = {0, 0}) : linePoints{start}, splinePoints{start} {}

  void Add(Vec2 point);
  /// Only while the path has one piece.
  void MoveStart(Vec2 start) { linePoints.front() = splinePoints.front() = start; }

  int AcceptedCount() const { return std::ssize(linePoints); }
  bool IsFull() const { return AcceptedCount() >= kMaxAcceptedPoints; }
  Vec2 LastPoint() const { return linePoints.back(); }
  /// The points to draw.
  const std::vector<Vec2>& Points() const { return splinePoints; }

  /// How many of `Points` come before the last one that lies further than `distance` from the end.
  int CountBeforeTail(float distance) const;

 private:
  std::span<const Vec2> getPointsForSplineCalculation() const;

  std::vector<Vec2> linePoints;
  std::vector<Vec2> splinePoints;
  int splineStartIndex = 1;
};

}  // namespace tinsel
