/*
 * Keeps the accepted points beside the smooth line that is drawn for them. From the fifth point
 * on, each new one replaces only the end of that line by a spline over the last four.
 */
#include "creator/freehand_path.h"

#include "platform/gfx/lines/curves.h"

namespace tinsel {
namespace {

constexpr int numberOfSegmentsBetweenPoints = 4;
constexpr int noOfPointsForSplineCalculation = 4;
constexpr int kWindowSegments = numberOfSegmentsBetweenPoints * (noOfPointsForSplineCalculation - 1);

}  // namespace

void FreehandPath::Add(Vec2 point) {
  linePoints.push_back(point);
  if (AcceptedCount() <= noOfPointsForSplineCalculation) return splinePoints.push_back(point);

  std::array<Vec2, kWindowSegments + 1> window;
  WriteSpline(getPointsForSplineCalculation(), kWindowSegments, window);

  // The window's first gap keeps the shape that it got when both of its neighbours were known.
  const int kept = splineStartIndex > 1 ? numberOfSegmentsBetweenPoints : 0;
  // On the sixth point the start index is 5: 5 + 4 = 9 points stay, and 9 of the window's 13
  // follow, which makes 18.
  splinePoints.resize(splineStartIndex + kept);
  splinePoints.insert(splinePoints.end(), window.begin() + kept, window.end());
  splineStartIndex += numberOfSegmentsBetweenPoints;
}

std::span<const Vec2> FreehandPath::getPointsForSplineCalculation() const {
  return std::span(linePoints).last(noOfPointsForSplineCalculation);
}

int FreehandPath::CountBeforeTail(float distance) const {
  int index = std::ssize(splinePoints) - 1;
  while (index > 0 && glm::distance(splinePoints[index], splinePoints.back()) <= distance) --index;
  // It is 0 when every point lies within the distance.
  return index;
}

}  // namespace tinsel
