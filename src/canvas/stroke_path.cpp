#include "canvas/stroke_path.h"

#include "platform/gfx/lines/curves.h"

namespace tinsel {
namespace {

/// How far, in line widths, the point that opens up a corner lies from that corner.
constexpr float kCornerStep = 0.8f;
constexpr Vec2 kDotLength{0.001f, 0};

}  // namespace

float StrokeWidth(int promil, int percentage, int screenHeight) {
  return RoundToInt(promil / 1000.f * (screenHeight * 0.75f) * percentage / 100.f);
}

Vec2 OptimizeAngle(Vec2 prevPrevPoint, Vec2 prevPoint, Vec2 point, float thickness, const StrokeSettings& settings) {
  const Vec2 heading = prevPoint - prevPrevPoint;
  const float pastReversal = WrapDegrees(SignedAngle(heading, point - prevPoint)) - 180;
  const float angle = std::abs(pastReversal);
  if (angle <= settings.minOptimizationAngle || angle >= settings.maxOptimizationAngle) return point;

  const float turn = 180 + std::copysign(float(settings.maxOptimizationAngle), pastReversal);
  return prevPoint + Rotated(glm::normalize(heading), turn) * (kCornerStep * thickness);
}

StrokePath::StrokePath(Vec2 start, float thickness, const StrokeSettings& settings)
    : settings(settings), thickness(thickness), accepted{start}, spline(kMaxPoints) {
  spline[0] = start - kDotLength;
  spline[1] = start;
}

bool StrokePath::IsFull() const {
  const int segments = settings.numberOfSegmentsBetweenPoints;
  return segments * std::ssize(accepted) > kMaxPoints - 2 * segments;
}

bool StrokePath::Accepts(Vec2 touchPosition) const {
  return glm::distance(LastPoint(), touchPosition) > thickness * settings.minLineSegmentLengthAsFactorOfThickness;
}

bool StrokePath::Add(Vec2 touchPosition) {
  if (!Accepts(touchPosition)) return false;
  const Vec2 last = LastPoint();
  const Vec2 point =
      accepted.size() < 3 ? touchPosition : OptimizeAngle(accepted.end()[-2], last, touchPosition, thickness, settings);
  accepted.push_back(point);

  const int taken = settings.noOfPointsForSplineCalculation;
  if (std::ssize(accepted) < taken) {
    std::ranges::copy(accepted, spline.begin());
    drawEnd = std::ssize(accepted) - 1;
    return true;
  }

  // Each piece overwrites the tail of the one before, which did not know yet where the finger would go.
  const bool cornerIncreasedOnThisPoint = point != touchPosition;
  const int step = cornerIncreasedOnThisPoint || cornerIncreasedOnPreviousPoint
                       ? settings.numberOfSegmentsBetweenPointsOnOptimizedCorner
                       : settings.numberOfSegmentsBetweenPoints;
  const int segments = step * (taken - 1);
  // One point further back is taken along, so that the piece sets off in the direction in which the line arrives.
  const int leading = std::ssize(accepted) > taken;
  std::vector<Vec2> piece(segments + leading * step + 1);
  WriteSpline(std::span(accepted).last(taken + leading), std::ssize(piece) - 1, piece);
  drawEnd = std::min(splineStartIndex + segments, kMaxPoints - 1);
  for (int i = splineStartIndex; i <= drawEnd; ++i) spline[i] = piece[leading * step + i - splineStartIndex];
  splineStartIndex += step;
  cornerIncreasedOnPreviousPoint = cornerIncreasedOnThisPoint;
  return true;
}

}  // namespace tinsel
