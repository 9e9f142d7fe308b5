#include "overlays/overlay_geometry.h"

#include <utility>

#include "foundation/vantors_device_info.h"
#include "platform/scene/application.h"

namespace tinsel {
namespace {

/// Of the y of the canvas's top edge.
constexpr float kHighestPlace = 0.94f;

/// A handle's side as a part of the screen's height, on screens with these diagonals.
constexpr float kTabletHandle = 0.04f, kTabletInches = 10;
constexpr float kPhoneHandle = 0.07f, kPhoneInches = 3.6f;
constexpr float kFullSizeScreenHeight = 900;

constexpr float kLeastButtonDistance = 1.05f;  ///< In button sides.
constexpr float kDeadZone = 0.3f;              ///< Of the distance from the centre to a corner.

}  // namespace

Vec2 ClampToCanvas(Vec2 position, const Rect& canvas) {
  return {Clamp(position.x, canvas.x, canvas.Max().x), Clamp(position.y, canvas.y, kHighestPlace * canvas.Max().y)};
}

ToolsetMetrics ToolsetMetrics::For(Vec2 screen, float dpi) {
  const float inches = dpi > 0 ? glm::length(screen) / dpi : kTabletInches;
  const float smallness = Clamp01((kTabletInches - inches) / (kTabletInches - kPhoneInches));
  return {Lerp(kTabletHandle, kPhoneHandle, smallness) * screen.y, Clamp(screen.y / kFullSizeScreenHeight, 0.5f, 1.f)};
}

ToolsetMetrics ToolsetMetrics::ForThisScreen() { return For(Screen::Size(), VantorsDeviceInfo::GetDPI()); }

Vec2 CornerSpread(Vec2 frame, float buttonSide) {
  return glm::max(kLeastButtonDistance * buttonSide - frame, 0.f) / 2.f;
}

std::vector<Vec2> WithinReach(const std::vector<Vec2>& places, float buttonSide, const Rect& view) {
  Vec2 lowest = places.front(), highest = places.front();
  for (const Vec2& place : places) lowest = glm::min(lowest, place), highest = glm::max(highest, place);
  // Past the places of the others, a button would leave the object that it belongs to.
  const Vec2 from = glm::max(view.Min() + buttonSide / 2, lowest), to = glm::min(view.Max() - buttonSide / 2, highest);
  const float gap = kLeastButtonDistance * buttonSide;

  std::vector<Vec2> reached = places;
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (const int axis : {0, 1}) {
      if (from[axis] > to[axis]) continue;
      const float start = places[i][axis];
      float goal = Clamp(start, from[axis], to[axis]);
      // It stops short of any other that lies in its way.
      for (const Vec2& other : places) {
        if (&other == &places[i] || std::abs(other[1 - axis] - places[i][1 - axis]) >= gap) continue;
        if (goal > start && other[axis] > start) goal = std::max(start, std::min(goal, other[axis] - gap));
        if (goal < start && other[axis] < start) goal = std::min(start, std::max(goal, other[axis] + gap));
      }
      reached[i][axis] = goal;
    }
  }
  return reached;
}

float SlideAcross(const Corners& corners, float along, float left, float right, float reach) {
  if (std::abs(along) < 1e-6f) return 0;
  float lowest = corners.front().x, highest = corners.front().x;
  for (const Vec2& corner : corners) lowest = std::min(lowest, corner.x), highest = std::max(highest, corner.x);
  const float least = left - lowest, most = right - highest;
  const float move = least <= most ? Clamp(0.f, least, most) : (least + most) / 2;
  return Clamp(move / along, -reach, reach);
}

std::optional<TurnAndResize::Step> TurnAndResize::Follow(Vec2 resizeDifference, float radius, bool isOutsideToolset) {
  if (glm::length(resizeDifference) < kDeadZone * radius) {
    AllowedToUseToolSet = false;
    return std::nullopt;
  }
  const Vec2 before = std::exchange(clickDifference, resizeDifference);
  if (!AllowedToUseToolSet) {
    AllowedToUseToolSet = isOutsideToolset;
    return std::nullopt;
  }
  if (NearlyEqual(resizeDifference, before)) return std::nullopt;
  return Step{SignedAngle(before, resizeDifference),
              (radius + glm::length(resizeDifference) - glm::length(before)) / radius};
}

}  // namespace tinsel
