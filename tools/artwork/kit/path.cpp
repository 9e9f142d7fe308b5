/*
 * Builds shapes as lists of points and measures them. Text or points become knots, Spline joins
 * the knots with Bezier pieces, and AddCubic flattens those, so later steps meet only straight
 * segments. Tube, Band and Fluffy walk an existing path through Stations, which calls Along for
 * each place. Transforms and Bounds treat every contour, but lengths, stations and the shapes made
 * from them use only the first, which must exist and have points.
 */
#include "artwork/kit/path.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace tinsel::art {
namespace {

struct Knot {
  Point at;
  bool corner = false;
};

// Reads pairs such as "0,-48! 48,-84": a corner at 0,-48, then a smooth knot. Spaces may stand
// between pairs but not inside them, since from_chars skips none. Anything else throws.
std::vector<Knot> Parse(std::string_view text) {
  std::vector<Knot> knots;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end;) {
    if (*next == ' ') {
      ++next;
      continue;
    }
    Knot knot;
    const auto x = std::from_chars(next, end, knot.at.x);
    const bool hasComma = x.ec == std::errc{} && x.ptr != end && *x.ptr == ',';
    // Without a comma `y` merely copies `x`, and the next line throws before it is used.
    const auto y = hasComma ? std::from_chars(x.ptr + 1, end, knot.at.y) : x;
    if (!hasComma || y.ec != std::errc{}) throw std::invalid_argument("Bad point list: " + std::string(text));
    knot.corner = y.ptr != end && *y.ptr == '!';
    next = y.ptr + knot.corner;
    knots.push_back(knot);
  }
  return knots;
}

std::vector<Knot> KnotsOf(const std::vector<Point>& points) {
  std::vector<Knot> knots;
  for (Point point : points) knots.push_back({point});
  return knots;
}

std::vector<Point> PointsOf(const std::vector<Knot>& knots) {
  std::vector<Point> points;
  for (const Knot& knot : knots) points.push_back(knot.at);
  return points;
}

// Gives zero for points that coincide, instead of dividing by zero.
Point Unit(Point v) { return v.Length() > 1e-9 ? v * (1 / v.Length()) : Point{}; }

/// Appends a cubic Bezier curve without its last point.
void AddCubic(std::vector<Point>& out, Point a, Point b, Point c, Point d) {
  // About one step for every 3 units of the chord: 90 units take 30 steps, while tiny pieces still
  // get 10 and huge ones stop at 48.
  const int steps = std::clamp(static_cast<int>((d - a).Length() / 3), 10, 48);
  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Point middle = Mix(b, c, t);
    out.push_back(Mix(Mix(Mix(a, b, t), middle, t), Mix(middle, Mix(c, d, t), t), t));
  }
}

Path Spline(const std::vector<Knot>& knots, bool closed) {
  const int count = static_cast<int>(knots.size());
  const auto at = [&](int i) { return knots[(i + count) % count].at; };
  // The ends of an open curve have no neighbour beyond them, so they count as corners, which also
  // keeps `tangent` from wrapping round to the other end.
  const auto isCorner = [&](int i) { return knots[i % count].corner || (!closed && (i == 0 || i == count - 1)); };
  // Adds directions of equal length, so a long neighbour does not outweigh a short one: right
  // followed by down gives 45 degrees.
  const auto tangent = [&](int i) { return Unit(Unit(at(i + 1) - at(i)) + Unit(at(i) - at(i - 1))); };
  std::vector<Point> points;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point chord = Unit(at(i + 1) - at(i));
    // At a corner the far end's direction is mirrored, which makes the piece a plain arc.
    const auto mirrored = [&](Point v) { return chord * (2 * (v.x * chord.x + v.y * chord.y)) - v; };
    Point leave = isCorner(i) ? chord : tangent(i);
    Point arrive = isCorner(i + 1) ? chord : tangent(i + 1);
    // With a corner at both ends the two directions lie along the chord, which mirrors onto
    // itself, so the piece is a straight line.
    if (isCorner(i)) leave = mirrored(arrive);
    if (isCorner(i + 1)) arrive = mirrored(leave);
    // For a circular arc the arms would measure from a third of the chord, when nearly flat, to
    // 0.39 for a quarter circle; this lies between.
    const double reach = (at(i + 1) - at(i)).Length() * 0.36;
    AddCubic(points, at(i), at(i) + leave * reach, at(i + 1) - arrive * reach, at(i + 1));
  }
  // AddCubic leaves out the end of each piece because the next one starts there. Only an open
  // curve has no next piece to supply it.
  if (!closed) points.push_back(knots.back().at);
  return {{{points, closed}}};
}

template <class Function>
Path Mapped(Path path, Function function) {
  for (Path::Contour& contour : path.contours)
    for (Point& point : contour.points) point = function(point);
  return path;
}

Path Thickened(const Path& spine, double width, double endWidth, bool roundEnds) {
  if (endWidth < 0) endWidth = width;
  // One station for about every 4 units, and at least 8, so `last` below is never 0 as a divisor.
  const std::vector<Station> stations = spine.Stations(std::max(8, static_cast<int>(spine.Length() / 4)));
  const int last = static_cast<int>(stations.size()) - 1;
  const auto edge = [&](int i, double turn) {
    return stations[i].at + Polar(std::lerp(width, endWidth, 1.0 * i / last) / 2, stations[i].heading + turn);
  };
  std::vector<Point> points;
  // Goes along one side, round the far end, back along the other side and round the start, which
  // gives a single outline. The caps skip the right angles, as the sides already end there.
  for (int i = 0; i <= last; ++i) points.push_back(edge(i, -90));
  for (int turn = -80; roundEnds && turn < 90; turn += 10) points.push_back(edge(last, turn));
  for (int i = last; i >= 0; --i) points.push_back(edge(i, 90));
  for (int turn = 100; roundEnds && turn < 270; turn += 10) points.push_back(edge(0, turn));
  return {{{points}}};
}

}  // namespace

Path Path::At(double x, double y, double scale, double degrees) const {
  // The x axis after scaling and turning. Points turn about the path's own origin and are shifted
  // last: at scale 2 and 90 degrees, 10,0 ends up 20 below x,y, since y grows downwards.
  const Point u = Polar(scale, degrees);
  return Mapped(*this, [&](Point p) { return Point{x + p.x * u.x - p.y * u.y, y + p.x * u.y + p.y * u.x}; });
}

Path Path::Stretched(double kx, double ky) const {
  return Mapped(*this, [&](Point p) { return Point{p.x * kx, p.y * ky}; });
}

Box Path::Bounds() const {
  // Starts inside out, so the first point sets all four sides; a path without points returns this
  // inverted box.
  Box box{1e9, 1e9, -1e9, -1e9};
  for (const Contour& contour : contours)
    for (Point p : contour.points)
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  return box;
}

double Path::Length() const {
  const auto& [points, closed] = contours.front();
  double length = closed ? (points.front() - points.back()).Length() : 0;
  for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
  return length;
}

Station Path::Along(double fraction) const {
  const auto& [points, closed] = contours.front();
  double remaining = fraction * Length();
  Station station{points.front()};
  for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
    const Point step = points[(i + 1) % points.size()] - points[i];
    const double length = step.Length();
    // Repeated points have no direction, so they are skipped and the heading comes from a real
    // segment.
    if (length < 1e-9) continue;
    // On a closed square of side 10, a fraction of 0.375 is 15 units: the first side uses up 10,
    // and the station lies 5 along the second. The cap at 1 keeps it on the current segment.
    station = {points[i] + step * std::min(1.0, remaining / length), step.Angle()};
    if ((remaining -= length) <= 0) break;
  }
  return station;
}

std::vector<Station> Path::Stations(int count) const {
  // A closed path does not repeat its start, while an open one includes both ends: 5 stations lie
  // 0.2 apart on the first and 0.25 apart on the second.
  const double gaps = contours.front().closed ? count : std::max(1, count - 1);
  std::vector<Station> stations;
  for (int i = 0; i < count; ++i) stations.push_back(Along(i / gaps));
  return stations;
}

Path Blob(std::string_view points) { return Spline(Parse(points), true); }
Path Blob(const std::vector<Point>& points) { return Spline(KnotsOf(points), true); }
Path Curve(std::string_view points) { return Spline(Parse(points), false); }
Path Curve(const std::vector<Point>& points) { return Spline(KnotsOf(points), false); }

Path Twin(std::string_view points) {
  std::vector<Knot> knots = Parse(points);
  // Mirrors the knots in reverse order, so the outline comes back up the other side. Knots with x
  // at 0 are not doubled, so the list should begin and end on the axis. The copy is needed because
  // push_back may move the vector.
  for (size_t i = knots.size(); i-- > 0;)
    if (const Knot knot = knots[i]; knot.at.x != 0) knots.push_back({{-knot.at.x, knot.at.y}, knot.corner});
  return Spline(knots, true);
}

Path Polygon(std::string_view points, double rounding) { return Polygon(PointsOf(Parse(points)), rounding); }

Path Polygon(const std::vector<Point>& points, double rounding) {
  if (rounding <= 0) return {{{points}}};
  std::vector<Point> rounded;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point corner = points[i];
    const auto towards = [&](Point other) {
      // Takes at most half of a side, so the roundings at its two ends cannot overlap: a rounding
      // of 50 on a side of 20 is cut to 10.
      return corner + Unit(other - corner) * std::min(rounding, (other - corner).Length() / 2);
    };
    const Point from = towards(points[(i + points.size() - 1) % points.size()]);
    const Point to = towards(points[(i + 1) % points.size()]);
    // At a right angle, arms of 0.56 come close to a quarter circle.
    AddCubic(rounded, from, Mix(from, corner, 0.56), Mix(to, corner, 0.56), to);
    rounded.push_back(to);
  }
  return {{{rounded}}};
}

Path Polyline(std::string_view points) { return Polyline(PointsOf(Parse(points))); }
Path Polyline(const std::vector<Point>& points) { return {{{points, false}}}; }
Path Segment(Point from, Point to) { return Polyline(std::vector{from, to}); }

Path Circle(double x, double y, double radius) { return Oval(x, y, radius, radius); }

Path Oval(double x, double y, double rx, double ry, double degrees) {
  const int steps = std::clamp(static_cast<int>(rx + ry), 40, 180);
  std::vector<Point> points;
  for (int i = 0; i < steps; ++i) points.push_back(Polar(1, 360.0 * i / steps - 90));
  // Stretches the unit circle while it is still at the origin, then turns and moves it; another
  // order would skew the oval or shift its centre. The outline starts at the top.
  return Polygon(points).Stretched(rx, ry).At(x, y, 1, degrees);
}

Path Arc(double x, double y, double radius, double fromDegrees, double toDegrees) {
  const int steps = std::max(8, static_cast<int>(std::abs(toDegrees - fromDegrees) / 3));
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(Point{x, y} + Polar(radius, std::lerp(fromDegrees, toDegrees, 1.0 * i / steps)));
  return Polyline(points);
}

Path Rect(double left, double top, double width, double height, double rounding) {
  return Polygon({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}, rounding);
}

Path StarShape(double x, double y, double radius, int points, double inner) {
  std::vector<Point> corners;
  // Tips and notches alternate, beginning with a tip that points up; five points make ten corners,
  // 36 degrees apart.
  for (int i = 0; i < 2 * points; ++i)
    corners.push_back(Point{x, y} + Polar(i % 2 ? radius * inner : radius, 180.0 * i / points - 90));
  return Polygon(corners, radius * 0.08);
}

Path HeartShape(double x, double y, double radius) {
  static const Path heart = Twin("0,-48! 48,-84 98,-36 66,34 0,94!");
  return heart.At(x, y, radius / 100);
}

Path LeafShape(Point from, Point to, double width) {
  const Point middle = Mix(from, to, 0.48), side = Polar(width / 2, (to - from).Angle() + 90);
  // Only the two tips are corners, so each side passes smoothly through its widest point, a little
  // nearer to `from`.
  return Spline({{from, true}, {middle - side}, {to, true}, {middle + side}}, true);
}

Path ArchShape(double left, double top, double width, double height) {
  // From 180 to 360 degrees the arc runs over the top from left to right, so the lower right
  // corner must follow first. The height includes the half circle.
  std::vector<Point> points = Arc(left + width / 2, top + width / 2, width / 2, 180, 360).contours.front().points;
  points.push_back({left + width, top + height});
  points.push_back({left, top + height});
  return Polygon(points);
}

Path Spiral(double x, double y, double radius, double turns) {
  // Takes 48 steps to a turn, so 1.75 turns take 84. Less than one step's worth of turn would
  // leave 0 as a divisor below.
  const int steps = static_cast<int>(turns * 48);
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(Point{x, y} + Polar(radius * std::lerp(0.12, 1.0, 1.0 * i / steps), 360 * turns * i / steps));
  return Polyline(points);
}

Path Tube(const Path& spine, double width, double endWidth) { return Thickened(spine, width, endWidth, true); }
Path Band(const Path& spine, double width, double endWidth) { return Thickened(spine, width, endWidth, false); }

Path Fluffy(const Path& outline, double size, double bulge) {
  const auto& [original, closed] = outline.contours.front();
  double area = 0;
  for (size_t i = 0; i < original.size(); ++i) {
    const Point a = original[i], b = original[(i + 1) % original.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sign of the area tells which way the outline runs. Clockwise on the page is positive and
  // has its outside to the left, at -90; an open path bulges to that side too.
  const double outwards = closed && area < 0 ? 90 : -90;
  const std::vector<Station> stations = outline.Stations(std::max(5, static_cast<int>(outline.Length() / size)));
  std::vector<Point> points;
  for (size_t i = 0; i + (closed ? 0 : 1) < stations.size(); ++i) {
    const Point a = stations[i].at, b = stations[(i + 1) % stations.size()].at;
    // The middle of a cubic reaches three quarters of the height of its arms, hence 4 / 3: a chord
    // of 20 with a bulge of 0.3 lifts the arms by 8, and the bump peaks at 6.
    const Point lift = Polar((b - a).Length() * bulge * 4 / 3, (b - a).Angle() + outwards);
    AddCubic(points, a, Mix(a, b, 0.12) + lift, Mix(a, b, 0.88) + lift, b);
  }
  if (!closed) points.push_back(stations.back().at);
  return {{{points, closed}}};
}

}  // namespace tinsel::art
