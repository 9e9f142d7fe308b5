#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

namespace tinsel {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// The corners of a rectangle: bottom left, top left, top right, bottom right.
using Corners = std::array<Vec2, 4>;

inline constexpr float kPi = 3.14159265358979f;

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Like std::clamp, but bounds that cross are allowed: the lower one is tested first.
template <class T>
T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

/// The value `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

/// The nearest whole number, halves to the even one. Saturates; not-a-number gives 0.
int RoundToInt(float value);

inline float SquaredLength(Vec2 v) { return glm::dot(v, v); }
inline bool NearlyEqual(Vec2 a, Vec2 b) { return SquaredLength(a - b) < 1e-10f; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// `v` turned anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// The anticlockwise turn from one direction to another in degrees, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

/// The same angle within [0, 360).
float WrapDegrees(float degrees);

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(const Corners& corners);

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  Corners GetCorners() const { return {Min(), {x, y + height}, Max(), {x + width, y}}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// Borders included.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const {
    return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  Rect Grown(float margin) const { return Between(Min() - margin, Max() + margin); }

  bool operator==(const Rect&) const = default;
};

/// A map of the plane that scales, turns and moves.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  /// The upright box around where `rect` goes.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// A map that flattens the plane has no inverse; it gives the map of everything onto (0, 0).
  Affine Inverse() const;

  bool operator==(const Affine&) const = default;
};

}  // namespace tinsel
