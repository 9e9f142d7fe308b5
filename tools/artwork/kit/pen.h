#pragma once

#include <array>
#include <functional>

#include "artwork/kit/colours.h"
#include "artwork/kit/path.h"

namespace tinsel::art {

class Paper;
class Pen;

/// Anything that draws itself with a pen.
using Motif = std::function<void(Pen)>;
/// Decoration for the inside of a shape, given the shape's bounds; the pen clips it. See ornament.h.
using Ornament = std::function<void(Pen, Box)>;

/// Paints back to front: each shape hides what lies behind it and gets an outline, so every area is closed.
/// A pen is a small value that carries its own position, scale and turn; none of them changes the width of its lines.
class Pen {
 public:
  explicit Pen(Paper& paper) : paper(&paper) {}

  /// A pen whose origin is at (x, y) of this one.
  [[nodiscard]] Pen At(double x, double y, double scale = 1, double degrees = 0) const;
  [[nodiscard]] Pen At(Point point, double scale = 1, double degrees = 0) const {
    return At(point.x, point.y, scale, degrees);
  }
  [[nodiscard]] Pen Turned(double degrees) const { return At(0, 0, 1, degrees); }
  [[nodiscard]] Pen Stretched(double kx, double ky) const;
  [[nodiscard]] Pen Flipped() const { return Stretched(-1, 1); }
  /// This pen and its mirror image about x = 0.
  [[nodiscard]] std::array<Pen, 2> BothSides() const { return {*this, Flipped()}; }
  /// A pen that outlines with the thinner detail line. Small shapes get that line by themselves.
  [[nodiscard]] Pen Fine() const;
  /// How many page units one unit of this pen is: motifs leave out details that would be too small to colour.
  double Scale() const;

  /// Fills and outlines. A contour inside another is a hole.
  void Shape(const Path& path, Colour colour = kWhite, const Ornament& ornament = {}) const;
  /// Draws overlapping contours as one shape with one outline, which lies outside them.
  void Merged(const Path& path, Colour colour = kWhite, const Ornament& ornament = {}) const;
  /// Draws a shape or a line grown by `margin` on every side: letters, twigs, antlers.
  void Swollen(const Path& path, double margin, Colour colour = kWhite, const Ornament& ornament = {}) const;
  /// Fills without an outline.
  void Fill(const Path& path, Colour colour) const;
  /// Solid ink, for pupils and the like.
  void Dot(double x, double y, double radius) const { Fill(Circle(x, y, radius), kInk); }
  void Line(const Path& path) const;
  void Detail(const Path& path) const { Fine().Line(path); }
  /// Lets `draw` paint only inside `path`.
  void Inside(const Path& path, const Motif& draw) const;

  /// Declares an area to be empty background (sky, wall) until something is drawn over it. Paints nothing.
  void Vacate(const Path& path) const;
  /// Keeps sprinkles out of an area for good, whatever is vacated later. Paints nothing.
  void Reserve(const Path& path) const;
  /// Fills the widest gaps left in the vacated areas with up to `most` motifs, taken in turn, so that they touch
  /// nothing. The motifs must fit a circle of radius 100; they are drawn with radii between the two given (page units).
  void Sprinkle(const std::vector<Motif>& motifs, double smallest, double largest, int most = 40) const;
  /// Draws such a motif in the vacant place nearest to `towards` that has room for `radius`; false if there is none.
  bool Nestle(const Motif& motif, double radius, double degrees, Point towards) const;

 private:
  Path OnPage(const Path& path) const;
  double WidthFor(const Path& onPage) const;

  Paper* paper;
  Point origin, xAxis{1, 0}, yAxis{0, 1};
  bool fine = false;
};

}  // namespace tinsel::art
