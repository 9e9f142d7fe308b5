/*
 * Fills 32-bit cairo image surfaces straight from functions of u and v, and supplies the noise to
 * build such functions from. Noise, Clouds and CellAt all rest on Hash, which keeps no state, and
 * wrap their grid indices, so the patterns repeat after 1 in u and v. Writing to the pixels
 * bypasses cairo, so PixelsOf flushes first and the painting functions mark the surface dirty
 * afterwards.
 */
#include "artwork/textures/field.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace tinsel::art {
namespace {

std::span<uint32_t> PixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  // One span over width * height pixels works because rows of a 32-bit format have no padding.
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
          static_cast<size_t>(cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface))};
}

// Colours are multiplied by alpha, as cairo's ARGB32 expects: red 0.5 at alpha 0.5 is stored as
// 64, not 128.
uint32_t Pack(const Shade& shade) {
  const auto byte = [&](double value) {
    return static_cast<uint32_t>(std::clamp(value, 0.0, 1.0) * std::clamp(shade.a, 0.0, 1.0) * 255 + 0.5);
  };
  return byte(1) << 24 | byte(shade.r) << 16 | byte(shade.g) << 8 | byte(shade.b);
}

// The remainder keeps the sign of i: -1 % 9 is -1, and adding 9 makes it 8.
int Wrap(int i, int period) { return (i % period + period) % period; }

}  // namespace

void PaintField(cairo_t* cr, const ColourField& field) {
  cairo_surface_t* surface = cairo_get_target(cr);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const std::span<uint32_t> pixels = PixelsOf(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[y * width + x] = Pack(field((x + 0.5) / width, (y + 0.5) / height));
  }
  cairo_surface_mark_dirty(surface);
}

void PaintGreyField(cairo_t* cr, const GreyField& field) {
  PaintField(cr, [&](double u, double v) {
    const double grey = field(u, v);
    return Shade{grey, grey, grey};
  });
}

void CentreOnMidGrey(cairo_t* cr) {
  const std::span<uint32_t> pixels = PixelsOf(cairo_get_target(cr));
  double sum = 0;
  // The picture is taken to be grey, so the lowest byte stands for the whole pixel. A mean of 120
  // gives a shift of 7.5.
  for (const uint32_t pixel : pixels) sum += pixel & 255;
  const double shift = 127.5 - sum / pixels.size();
  for (uint32_t& pixel : pixels) {
    const double grey = ((pixel & 255) + shift) / 255;
    pixel = Pack({grey, grey, grey});
  }
  cairo_surface_mark_dirty(cairo_get_target(cr));
}

double Hash(int x, int y, int seed) {
  uint32_t bits = x * 0x9e3779b1u ^ (y + 0x51u) * 0x85ebca77u ^ (seed + 0x2fu) * 0xc2b2ae3du;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  // Dividing by 2 to the power 32 keeps the result below 1.
  return (bits ^ bits >> 16) / 4294967296.0;
}

double Noise(double u, double v, int across, int down, int seed) {
  const double x = u * across, y = v * down;
  const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
  const int x0 = Wrap(left, across), x1 = x0 + 1 == across ? 0 : x0 + 1;
  const int y0 = Wrap(top, down), y1 = y0 + 1 == down ? 0 : y0 + 1;
  const double s = Ramp(0, 1, x - left), t = Ramp(0, 1, y - top);
  const double upper = Hash(x0, y0, seed) * (1 - s) + Hash(x1, y0, seed) * s;
  const double lower = Hash(x0, y1, seed) * (1 - s) + Hash(x1, y1, seed) * s;
  return 2 * (upper * (1 - t) + lower * t) - 1;
}

double Clouds(double u, double v, int across, int down, int seed) {
  double sum = 0, weight = 0.6;
  for (int octave = 0; octave < 4; ++octave, weight *= 0.55) {
    // The shift keeps the octaves' grids from lining up.
    sum += weight * Noise(u + 0.37 * octave, v + 0.21 * octave, across << octave, down << octave, seed + octave);
  }
  return sum;
}

Cell CellAt(double u, double v, int across, int seed, double disorder) {
  const double x = u * across, y = v * across;
  const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
  Cell cell{};
  double nearest = 99, second = 99;
  for (int j = row - 1; j <= row + 1; ++j) {
    for (int i = column - 1; i <= column + 1; ++i) {
      // Wrapped indices choose the point and plain ones its position, so the cells carry on across
      // the edges.
      const int wi = Wrap(i, across), wj = Wrap(j, across);
      const double dx = x - i - 0.5 - (Hash(wi, wj, seed) - 0.5) * disorder;
      const double dy = y - j - 0.5 - (Hash(wi, wj, seed + 101) - 0.5) * disorder;
      const double squared = dx * dx + dy * dy;
      // This must come before nearest changes: with nearest at 0.25 and squared at 0.09, the old
      // 0.25 moves down to second.
      second = std::min(second, std::max(nearest, squared));
      if (squared >= nearest) continue;
      nearest = squared;
      cell = {.dx = dx, .dy = dy, .chance = Hash(wi, wj, seed + 202)};
    }
  }
  cell.distance = std::sqrt(nearest);
  cell.edge = std::sqrt(second) - cell.distance;
  return cell;
}

}  // namespace tinsel::art
