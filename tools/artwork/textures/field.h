#pragma once

#include <algorithm>
#include <functional>
#include <numbers>

#include <cairo.h>

// Pictures that are computed pixel by pixel. A position (u, v) runs from 0 to 1, from the top left; every noise
// repeats beyond that square, so whatever is made of it tiles.

namespace tinsel::art {

inline constexpr double kTurn = 2 * std::numbers::pi;

struct Shade {
  double r, g, b, a = 1;
};

using GreyField = std::function<double(double u, double v)>;
using ColourField = std::function<Shade(double u, double v)>;

/// Replaces every pixel of the picture.
void PaintField(cairo_t* cr, const ColourField& field);
void PaintGreyField(cairo_t* cr, const GreyField& field);

/// Shifts an opaque grey picture so that its mean is mid-grey.
void CentreOnMidGrey(cairo_t* cr);

/// 0 up to `from`, 1 from `to` on, and a smooth rise between; `to` may be the smaller.
inline double Ramp(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// A number in [0, 1) that depends only on its arguments.
double Hash(int x, int y, int seed = 0);

/// Smooth noise in about [-1, 1], with the given number of features across and down.
double Noise(double u, double v, int across, int down, int seed = 0);

/// Noise with finer and fainter copies added.
double Clouds(double u, double v, int across, int down, int seed = 0);

/// Where a position lies among randomly placed points; lengths are in cells.
struct Cell {
  double dx, dy;    ///< From the nearest point.
  double distance;  ///< To the nearest point.
  double edge;      ///< How much further away the second nearest is.
  double chance;    ///< In [0, 1), the same throughout the cell.
};
Cell CellAt(double u, double v, int across, int seed = 0, double disorder = 0.9);

}  // namespace tinsel::art
