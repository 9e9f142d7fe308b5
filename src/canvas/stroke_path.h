#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace tinsel {

/// How the positions of a finger become a smooth line.
struct StrokeSettings {
  /// Spline segments for each accepted point, and for those around a corner that was opened up.
  int numberOfSegmentsBetweenPoints = 5;
  int numberOfSegmentsBetweenPointsOnOptimizedCorner = 5;
  /// How many of the last points each piece of the spline is worked out from.
  int noOfPointsForSplineCalculation = 3;
  float maxWeldDistanceAsFactorOfLineThickness = 1;
  /// A finger that has moved no further than this adds no point.
  float minLineSegmentLengthAsFactorOfThickness = 0.4f;
  /// A corner whose angle lies between these, in degrees, is opened up to the larger.
  int minOptimizationAngle = 0;
  int maxOptimizationAngle = 5;
};

/// The width of a stroke in whole pixels, from a step in thousandths of the screen's height and a percentage of that.
float StrokeWidth(int promil, int percentage, int screenHeight);

/// The corner rule: `point`, or, when going there would double back too sharply, a point close to `prevPoint` at the
/// sharpest angle allowed.
Vec2 OptimizeAngle(Vec2 prevPrevPoint, Vec2 prevPoint, Vec2 point, float thickness, const StrokeSettings& settings);

/// The growing spline of one stroke.
class StrokePath {
 public:
  static constexpr int kMaxPoints = 300;

  StrokePath(Vec2 start, float thickness, const StrokeSettings& settings);

  /// Whether the finger has moved far enough from the last point to add one.
  bool Accepts(Vec2 touchPosition) const;
  /// Follows the finger. False when it was not accepted.
  bool Add(Vec2 touchPosition);
  /// Whether another point might not fit, so that drawing must go on in a new stroke.
  bool IsFull() const;
  /// Nothing has been added to the start.
  bool IsDot() const { return accepted.size() < 2; }
  Vec2 LastPoint() const { return accepted.back(); }
  /// The points to draw; for a dot, two that all but coincide.
  std::span<const Vec2> Points() const { return {spline.data(), std::size_t(drawEnd) + 1}; }

 private:
  StrokeSettings settings;
  float thickness;
  std::vector<Vec2> accepted;
  std::vector<Vec2> spline;
  int splineStartIndex = 0;
  int drawEnd = 1;
  bool cornerIncreasedOnPreviousPoint = false;
};

}  // namespace tinsel
