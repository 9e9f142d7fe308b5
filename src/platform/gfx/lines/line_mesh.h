#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace tinsel {

enum class LineJoin {
  Fill,  ///< Corners are rounded.
  Weld,  ///< Blunt corners are mitred, which keeps a pattern whole; sharp ones are rounded, so that none is a spike.
};

struct LineShape {
  float width = 1;
  LineJoin join = LineJoin::Fill;
  float maxWeldDistance = 1e9f;  ///< How far a mitre may move an edge's end.
  bool capped = false;           ///< Whether half a width is added at either end.

  bool operator==(const LineShape&) const = default;
};

/// The triangles of a line through points. They leave no gaps, and overlap only where the line crosses itself or
/// doubles back, so that a translucent line is even.
class LineMesh {
 public:
  struct Point {
    Vec2 position;
    Vec2 outward;  ///< Moving by this much takes the outline out by one unit.
    float side;    ///< 1 on the left edge, 0 in the middle, -1 on the right edge.
    float along;   ///< The distance from the start; in a cap, 0 at its base and 1 at its tip.
  };

  bool IsBuiltFrom(std::span<const Vec2> line, const LineShape& lineShape) const;

  /// Follows another line. The path and its joins are worked out again only from the first point that differs.
  void Update(std::span<const Vec2> line, const LineShape& lineShape);

  const LineShape& Shape() const { return shape; }
  /// Those from `FirstCapPoint` on belong to the caps.
  const std::vector<Point>& Points() const { return points; }
  std::size_t FirstCapPoint() const { return firstCapPoint; }
  const std::vector<std::uint32_t>& Triangles() const { return triangles; }
  float Length() const { return path.empty() ? 0 : path.back().along; }
  const Rect& Bounds() const { return bounds; }

 private:
  /// A point of the source that is needed to keep its shape.
  struct Stop {
    std::size_t source;
    Vec2 position;
    float along;
  };

  /// A cut across the line. Two neighbours bound a piece of it.
  struct Rung {
    std::size_t stop;
    Vec2 heading;
    float turned;  ///< All turning since the start, in degrees.
    float stretch;
  };

  void ExtendPath();
  void ExtendRungs();
  void LayTriangles();
  void AddRungPoints(const Rung& rung);
  void RemoveFolds(int column);
  std::size_t CutFold(int column, std::size_t first, std::size_t last);
  void AddCap(const Rung& rung, bool atEnd);
  void Join(std::uint32_t back, std::uint32_t front);

  LineShape shape;
  std::vector<Vec2> source;
  std::vector<Stop> path;
  std::vector<Rung> rungs;

  std::vector<Point> points;  // Three a rung: left, middle, right.
  std::size_t firstCapPoint = 0;
  std::vector<std::uint32_t> triangles;
  Rect bounds;
};

}  // namespace tinsel
