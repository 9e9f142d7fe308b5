#pragma once

#include "artwork/kit/colours.h"
#include "artwork/kit/path.h"
#include "artwork/textures/field.h"

namespace tinsel::art {

inline Shade Grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
inline Shade Tone(Colour colour, double alpha = 1) {
  return {(colour >> 16) / 255.0, (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0, alpha};
}

/// Paints without outlines, and with transparency and gradients: for everything that is not to be coloured in.
class Painter {
 public:
  using Drawing = std::function<void(Painter)>;

  explicit Painter(cairo_t* cr) : cr(cr) {}

  /// A painter whose origin is at `point` of this one.
  [[nodiscard]] Painter At(Point point, double scale = 1, double degrees = 0) const;
  [[nodiscard]] Painter Stretched(double kx, double ky) const;

  void Flood(Shade shade) const;
  /// A contour inside another is a hole.
  void Fill(const Path& path, Shade shade) const;
  /// Fills with the shades evenly spread between two points.
  void Blend(const Path& path, Point from, Point to, const std::vector<Shade>& shades) const;
  /// Fills a disc with the shades evenly spread from its centre to its edge.
  void Glow(Point centre, double radius, const std::vector<Shade>& shades) const;
  void Stroke(const Path& path, double width, Shade shade) const;
  void Inside(const Path& path, const Drawing& draw) const;

  /// Draws `figure` at `point` and wherever a square tile of side `tile` repeats it within `reach` of the tile.
  void Wrapped(double tile, Point point, double reach, const Drawing& figure) const;

 private:
  void Trace(const Path& path) const;
  void FillWith(cairo_pattern_t* gradient, const std::vector<Shade>& shades) const;

  cairo_t* cr;
  cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
};

/// A glint of light with four long points.
Path Glint(double radius);

/// The lines of a six-armed snow crystal of radius 100.
Path CrystalLines();

/// The `index`th of a sequence of points that cover a square evenly without looking regular, also when it is tiled.
Point Strewn(int index, double side, double disorder = 0);

}  // namespace tinsel::art
