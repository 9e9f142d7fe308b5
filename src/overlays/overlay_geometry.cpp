#include "overlays/overlay_geometry.h"

#include <utility>

#include "canvas/canvas_background.h"
#include "foundation/vantors_device_info.h"
#include "platform/scene/application.h"
#include "platform/scene/keyboard.h"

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

/// Convex, with its corners in order.
using Polygon = std::vector<Vec2>;

/// What of a polygon lies at or below `limit` on that axis, or at or above it.
Polygon Clip(const Polygon& polygon, int axis, float limit, bool below) {
  const auto inside = [&](Vec2 point) { return below ? point[axis] <= limit : point[axis] >= limit; };
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) != inside(to))
      kept.push_back(from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis])));
  }
  return kept;
}

bool Contains(const Polygon& polygon, Vec2 point) {
  bool left = true, right = true;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], edge = polygon[(i + 1) % polygon.size()] - from;
    const float side = edge.x * (point.y - from.y) - edge.y * (point.x - from.x);
    left &= side >= -1e-3f, right &= side <= 1e-3f;
  }
  return !polygon.empty() && (left || right);
}

/// The point on the edges of a polygon nearest to `point`.
Vec2 NearestOnEdges(const Polygon& polygon, Vec2 point) {
  Vec2 nearest = polygon.front();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], edge = polygon[(i + 1) % polygon.size()] - from;
    const float length = glm::dot(edge, edge);
    const Vec2 onEdge = from + edge * (length > 0 ? Clamp01(glm::dot(point - from, edge) / length) : 0.f);
    if (glm::distance(onEdge, point) < glm::distance(nearest, point)) nearest = onEdge;
  }
  return nearest;
}

}  // namespace

Vec2 ClampToCanvas(Vec2 position, const Rect& canvas) { return NearestAllowed(position, PlacesOnCanvas(canvas)); }

Rect PlacesOnCanvas(const Rect& canvas) {
  return Rect::Between(canvas.Min(), {canvas.Max().x, kHighestPlace * canvas.Max().y});
}

Rect PlacesInSight(const Rect& frame, const Rect& room) {
  // The middle's places at which the frame's low edge lies on the room's, and its high edge on the room's.
  const Vec2 low = room.Min() - frame.Min(), high = room.Max() - frame.Max();
  return Rect::Between(glm::min(low, high), glm::max(low, high));
}

Vec2 NearestAllowed(Vec2 position, const Rect& places, std::optional<Vec2> from) {
  Vec2 lowest = places.Min(), highest = places.Max();
  if (from) lowest = glm::min(lowest, *from), highest = glm::max(highest, *from);
  return glm::clamp(position, lowest, highest);
}

Rect ObjectRoom() {
  const Rect view = Rect::Around(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners());
  // It rises from below.
  const Rect keyboard = Keyboard::Covered();
  if (keyboard.IsEmpty() || !keyboard.Overlaps(view)) return view;
  return Rect::Between({view.x, std::min(keyboard.Max().y, view.Max().y)}, view.Max());
}

Vec2 HoldInRoom(Vec2 position, const Rect& room, float buttonSide) {
  // A button's half, and the corner of the quarter of the object that is a button's own, turned towards the edge.
  const float margin = buttonSide / 2 + kLeastButtonDistance * buttonSide / std::sqrt(2.f);
  Vec2 held = position;
  for (const int axis : {0, 1}) {
    const float from = room.Min()[axis] + margin, to = room.Max()[axis] - margin;
    held[axis] = from <= to ? Clamp(position[axis], from, to) : room.Center()[axis];
  }
  return held;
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

std::vector<Vec2> WithinReach(const std::vector<Vec2>& places, float buttonSide, const Affine& frame, const Rect& view,
                              const Rect& other) {
  Vec2 lowest = places.front(), highest = places.front();
  for (const Vec2& place : places) lowest = glm::min(lowest, place), highest = glm::max(highest, place);
  const float sideOnScreen = buttonSide * std::sqrt(std::abs(frame.Determinant()));
  const Rect room = view.Grown(-sideOnScreen / 2);
  if (room.IsEmpty()) return places;
  const Affine toFrame = frame.Inverse();
  // Where the frame lies too near the edges, or beyond them, the quarters divide about a point that leaves room.
  const Vec2 middle = (lowest + highest) / 2.f, held = toFrame * HoldInRoom(frame * middle, view, sideOnScreen);
  Polygon roomInFrame;
  for (const Vec2& corner : room.GetCorners()) roomInFrame.push_back(toFrame * corner);
  const float gap = kLeastButtonDistance * buttonSide;
  const Rect clear = other.IsEmpty() ? other : other.Grown(buttonSide / 2);
  const auto isClear = [&clear](Vec2 place) { return clear.IsEmpty() || !clear.Contains(place); };

  std::vector<Vec2> reached = places;
  for (Vec2& place : reached) {
    if (room.Contains(frame * place) && isClear(place)) continue;
    Polygon quarter = roomInFrame;
    for (const int axis : {0, 1}) {
      // On its own side, though it stood on the other side of the held middle.
      const bool high = place[axis] >= middle[axis];
      const float inner = held[axis] + (high ? gap / 2 : -gap / 2);
      const float from = high ? inner : std::min(inner, place[axis]), to = high ? std::max(inner, place[axis]) : inner;
      quarter = Clip(Clip(quarter, axis, from, false), axis, to, true);
    }
    // Beside, above or below what it keeps clear of.
    std::vector<Polygon> parts = {quarter};
    if (!clear.IsEmpty()) {
      parts.clear();
      for (const int axis : {0, 1}) {
        parts.push_back(Clip(quarter, axis, clear.Min()[axis], true));
        parts.push_back(Clip(quarter, axis, clear.Max()[axis], false));
      }
    }
    std::optional<Vec2> nearest;
    for (const Polygon& part : parts) {
      if (part.empty()) continue;
      const Vec2 point = Contains(part, place) ? place : NearestOnEdges(part, place);
      if (!nearest || glm::distance(point, place) < glm::distance(*nearest, place)) nearest = point;
    }
    if (nearest) place = *nearest;
  }
  return reached;
}

namespace {

/// The moves along a frame's axis by which corners, moved across it by so much, lie whole in `room`, as far as `reach`;
/// none where `from` comes out above `to`.
struct Span {
  float from, to;
};
Span SlideRoom(const Corners& corners, Vec2 along, Vec2 shift, const Rect& room, float reach) {
  Span span{-reach, reach};
  for (const Vec2& corner : corners) {
    for (const int axis : {0, 1}) {
      const float least = room.Min()[axis] - corner[axis] - shift[axis],
                  most = room.Max()[axis] - corner[axis] - shift[axis];
      if (std::abs(along[axis]) < 1e-6f) {
        if (least > 0 || most < 0) return {1, 0};
        continue;
      }
      const float one = least / along[axis], other = most / along[axis];
      span.from = std::max(span.from, std::min(one, other)), span.to = std::min(span.to, std::max(one, other));
    }
  }
  return span;
}

}  // namespace

Vec2 SlideInto(const Corners& corners, Vec2 along, Vec2 across, const Rect& room, Vec2 reach) {
  // Along itself alone, if that is enough.
  if (const Span span = SlideRoom(corners, along, {0, 0}, room, reach.x); span.from <= span.to) {
    return {Clamp(0.f, span.from, span.to), 0};
  }
  Vec2 lowest = corners.front(), highest = corners.front();
  for (const Vec2& corner : corners) lowest = glm::min(lowest, corner), highest = glm::max(highest, corner);
  const Vec2 least = room.Min() - lowest, most = room.Max() - highest;
  Vec2 move;
  for (const int axis : {0, 1}) {
    move[axis] = least[axis] <= most[axis] ? Clamp(0.f, least[axis], most[axis]) : (least[axis] + most[axis]) / 2;
  }
  const auto units = [&move](Vec2 axis) {
    const float length = glm::dot(axis, axis);
    return length < 1e-12f ? 0.f : glm::dot(move, axis) / length;
  };
  const Vec2 moved = glm::clamp(Vec2{units(along), units(across)}, -reach, reach);
  const auto slides = [&](float part) { return SlideRoom(corners, along, part * moved.y * across, room, reach.x); };
  if (const Span span = slides(1); span.from > span.to) return moved;
  // As little of that move across as leaves it whole, and as little along as that allows.
  float enough = 1, tooLittle = 0;
  for (int i = 0; i < 24; ++i) {
    const float half = (enough + tooLittle) / 2;
    const Span span = slides(half);
    (span.from <= span.to ? enough : tooLittle) = half;
  }
  const Span span = slides(enough);
  return {Clamp(0.f, span.from, span.to), enough * moved.y};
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
