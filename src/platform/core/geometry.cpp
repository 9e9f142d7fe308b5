/*
 * Rounding, angles, and the maps and boxes of the plane.
 */
#include "platform/core/geometry.h"

namespace tinsel {

int RoundToInt(float value) {
  constexpr float kLargestInt = 2147483520.f;  // The largest float that an int holds.
  // Not-a-number is tested first because clamping doesn't remove it, and casting it to int is
  // undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLargestInt, kLargestInt)));
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({0, 0}, degrees, {1, 1}).Direction(v); }

float SignedAngle(Vec2 from, Vec2 to) {
  // The cross and dot products share the factor of both lengths, so the vectors need not be of
  // unit length.
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // -90 becomes 270. A tiny negative angle can round up to exactly 360, which must become 0;
  // not-a-number fails both tests and gives 0 too.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

Rect Rect::Around(const Corners& corners) {
  return Between(glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                 glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  Corners corners = rect.GetCorners();
  // All four corners are mapped, since after a turn any of them may be the outermost.
  for (Vec2& corner : corners) corner = *this * corner;
  return Rect::Around(corners);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // `Direction` ignores the origin, so it can be used before that is set. For scale 2 and origin
  // (6, 0), the axes halve and this gives (-3, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace tinsel
