#pragma once

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

// Outlines for the pen. x runs right and y runs down; angles are degrees, clockwise from the x axis.

namespace tinsel::art {

struct Point {
  double x = 0, y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  double Length() const { return std::hypot(x, y); }
  double Angle() const { return std::atan2(y, x) * 180 / std::numbers::pi; }
};

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
inline Point Polar(double radius, double degrees) {
  return {radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees))};
}
inline Point Mix(Point a, Point b, double t) { return a + (b - a) * t; }

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

/// A place on a path and the direction of travel there.
struct Station {
  Point at;
  double heading = 0;
};

/// One or more contours, their curves already cut into short straight steps.
struct Path {
  struct Contour {
    std::vector<Point> points;
    bool closed = true;
  };
  std::vector<Contour> contours;

  /// Scaled, then turned, then moved.
  Path At(double x, double y, double scale = 1, double degrees = 0) const;
  Path Stretched(double kx, double ky) const;
  Path Flipped() const { return Stretched(-1, 1); }
  Box Bounds() const;

  // These three measure the first contour.
  double Length() const;
  /// The station a fraction of the way along.
  Station Along(double fraction) const;
  /// `count` evenly spaced stations; an open path has one at each end.
  std::vector<Station> Stations(int count) const;

  friend Path operator+(Path a, const Path& b) {
    a.contours.insert(a.contours.end(), b.contours.begin(), b.contours.end());
    return a;
  }
};

// Point lists read "x,y x,y! x,y": the line passes smoothly through each point, and turns a corner at one marked "!".

/// A closed smooth outline.
Path Blob(std::string_view points);
Path Blob(const std::vector<Point>& points);
/// An open smooth line.
Path Curve(std::string_view points);
Path Curve(const std::vector<Point>& points);
/// A closed outline that is symmetric about x = 0, from its right half listed top to bottom.
Path Twin(std::string_view points);
/// A closed outline of straight edges, its corners rounded off by `rounding`.
Path Polygon(std::string_view points, double rounding = 0);
Path Polygon(const std::vector<Point>& points, double rounding = 0);
/// An open line of straight steps.
Path Polyline(std::string_view points);
Path Polyline(const std::vector<Point>& points);
Path Segment(Point from, Point to);

Path Circle(double x, double y, double radius);
Path Oval(double x, double y, double rx, double ry, double degrees = 0);
Path Arc(double x, double y, double radius, double fromDegrees, double toDegrees);
Path Rect(double left, double top, double width, double height, double rounding = 0);
Path StarShape(double x, double y, double radius, int points = 5, double inner = 0.5);
Path HeartShape(double x, double y, double radius);
/// A leaf pointed at both ends.
Path LeafShape(Point from, Point to, double width);
/// A rectangle whose top is a half circle.
Path ArchShape(double left, double top, double width, double height);
Path Spiral(double x, double y, double radius, double turns);

/// The outline of a limb along `spine` with round ends, tapering to `endWidth` if one is given.
Path Tube(const Path& spine, double width, double endWidth = -1);
/// The same with square ends.
Path Band(const Path& spine, double width, double endWidth = -1);
/// `outline` with an edge of bumps about `size` long: fur, wool, cloud. A negative `bulge` makes points instead.
Path Fluffy(const Path& outline, double size, double bulge = 0.32);

}  // namespace tinsel::art
