/*
 * A painter is a small value: a borrowed cairo context and a matrix of its own. At and Stretched
 * return changed copies, so painters can be nested freely without undoing anything, while all
 * copies draw on the same context. Trace loads the matrix and lays down the path, which the
 * calling method must then use up by filling, stroking or clipping. The functions at the end
 * supply shapes and the scattered positions that patterns are built on.
 */
#include "artwork/textures/painter.h"

namespace tinsel::art {

Painter Painter::At(Point point, double scale, double degrees) const {
  Painter moved = *this;
  // Moving comes first, so that `point` is measured in the units of this painter, not in the
  // turned and scaled ones.
  cairo_matrix_translate(&moved.matrix, point.x, point.y);
  cairo_matrix_rotate(&moved.matrix, Radians(degrees));
  return moved.Stretched(scale, scale);
}

Painter Painter::Stretched(double kx, double ky) const {
  Painter stretched = *this;
  cairo_matrix_scale(&stretched.matrix, kx, ky);
  return stretched;
}

void Painter::Trace(const Path& path) const {
  // Replaces the matrix of the context instead of adding to it, so what another painter left there
  // doesn't matter.
  cairo_set_matrix(cr, &matrix);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Path::Contour& contour : path.contours) {
    cairo_new_sub_path(cr);
    for (const Point point : contour.points) cairo_line_to(cr, point.x, point.y);
    if (contour.closed) cairo_close_path(cr);
  }
}

void Painter::Flood(Shade shade) const {
  cairo_set_source_rgba(cr, shade.r, shade.g, shade.b, shade.a);
  // Ignores the matrix and covers the whole picture or, within Inside, just the clipped part.
  cairo_paint(cr);
}

void Painter::Fill(const Path& path, Shade shade) const {
  Trace(path);
  cairo_set_source_rgba(cr, shade.r, shade.g, shade.b, shade.a);
  cairo_fill(cr);
}

void Painter::FillWith(cairo_pattern_t* gradient, const std::vector<Shade>& shades) const {
  for (size_t i = 0; i < shades.size(); ++i) {
    // Needs at least two shades; three are placed at 0, 0.5 and 1.
    const auto [r, g, b, a] = shades[i];
    cairo_pattern_add_color_stop_rgba(gradient, i / (shades.size() - 1.0), r, g, b, a);
  }
  // The gradient is fixed to the matrix in force now, so Trace must have run before. The context
  // keeps its own reference, which allows ours to be dropped.
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
  cairo_fill(cr);
}

void Painter::Blend(const Path& path, Point from, Point to, const std::vector<Shade>& shades) const {
  Trace(path);
  FillWith(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), shades);
}

void Painter::Glow(Point centre, double radius, const std::vector<Shade>& shades) const {
  Trace(Circle(centre.x, centre.y, radius));
  FillWith(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), shades);
}

void Painter::Stroke(const Path& path, double width, Shade shade) const {
  Trace(path);
  cairo_set_source_rgba(cr, shade.r, shade.g, shade.b, shade.a);
  // The width is in the painter's units and scales with them.
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Painter::Inside(const Path& path, const Drawing& draw) const {
  // A clip can only be narrowed, so restoring the saved state is the way to get rid of it.
  cairo_save(cr);
  Trace(path);
  cairo_clip(cr);
  draw(*this);
  cairo_restore(cr);
}

void Painter::Wrapped(double tile, Point point, double reach, const Drawing& figure) const {
  // Of nine copies, those that can touch the tile are drawn: with a tile of 512 and a reach of 30,
  // a point at (10, 200) is also drawn at (522, 200). The figure must look the same on each call,
  // or the seam shows.
  for (const double y : {point.y - tile, point.y, point.y + tile}) {
    for (const double x : {point.x - tile, point.x, point.x + tile}) {
      if (std::min(x, y) > -reach && std::max(x, y) < tile + reach) figure(At({x, y}));
    }
  }
}

Path Glint(double radius) {
  return Blob("0,-100! 16,-16 100,0! 16,16 0,100! -16,16 -100,0! -16,-16").At(0, 0, radius / 100);
}

Path CrystalLines() {
  const Path arm = Polyline("0,0 0,-100") + Polyline("-18,-86 0,-70 18,-86") + Polyline("-24,-62 0,-42 24,-62");
  Path lines;
  for (int degrees = 0; degrees < 360; degrees += 60) lines = lines + arm.At(0, 0, 1, degrees);
  return lines;
}

Point Strewn(int index, double side, double disorder) {
  constexpr double kPlastic = 1.324717957244746;  // Steps of its inverse powers leave the most even gaps.
  const auto along = [&](double step, int axis) {
    // Wrapping at 1 keeps the points in the square: for a side of 600 without disorder, index 1
    // lands at about (33, 522). A disorder of 1 makes the places fully random.
    return side * std::fmod(0.3 + index * step + disorder * Hash(index, axis), 1.0);
  };
  return {along(1 / kPlastic, 0), along(1 / kPlastic / kPlastic, 1)};
}

}  // namespace tinsel::art
