/*
 * Draws paths on a cairo picture and keeps a coarse mask of where there is still room. Fill,
 * Stroke and the clips go to both contexts, where the mask is erased rather than painted, so the
 * two must keep the same transform and clip depth. Vacate marks an area as free, later drawing
 * eats into it, and Gaps measures what remains. InkInSpecks is separate and works on the finished
 * pixels.
 */
#include "artwork/kit/paper.h"

#include <algorithm>

namespace tinsel::art {
namespace {

constexpr int kPixelsPerCell = 4;
constexpr std::uint32_t kLineLightness = 105;  // The app's flood fill stops at anything darker.
constexpr size_t kLargestSpeck = 22;

// A new surface is blank, and blank means occupied, so there are no gaps until Vacate has opened
// an area.
cairo_t* NewMask(cairo_surface_t* picture) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(picture) / kPixelsPerCell,
                                 cairo_image_surface_get_height(picture) / kPixelsPerCell);
  cairo_t* context = cairo_create(surface);
  // The context holds its own reference, so destroying the context later frees the surface as
  // well.
  cairo_surface_destroy(surface);
  cairo_scale(context, 1.0 / kPixelsPerCell, 1.0 / kPixelsPerCell);
  return context;
}

void Trace(cairo_t* context, const Path& path, Paper::Overlap overlap = Paper::Overlap::Cuts) {
  // Winding joins overlapping contours that run the same way into one area; even-odd turns a
  // contour within another into a hole.
  cairo_set_fill_rule(context, overlap == Paper::Overlap::Adds ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  for (const auto& [points, closed] : path.contours) {
    cairo_new_sub_path(context);
    for (Point point : points) cairo_line_to(context, point.x, point.y);
    if (closed) cairo_close_path(context);
  }
}

void SetColour(cairo_t* context, Colour colour) {
  cairo_set_source_rgb(context, (colour >> 16) / 255.0, (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0);
}

}  // namespace

Paper::Paper(cairo_t* picture, Format format)
    : format(format), picture(picture), vacancy(NewMask(cairo_get_target(picture)), cairo_destroy) {
  for (cairo_t* context : {picture, vacancy.get()}) {
    // Multiplies the transform already there. The mask starts with only its cell scale, so a
    // picture that arrives with a transform of its own would no longer match it.
    cairo_scale(context, format.pixelsPerUnit, format.pixelsPerUnit);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  }
  // With CLEAR, the same fill and stroke calls erase the mask whatever the source colour, so
  // Choose need only set the picture's.
  cairo_set_operator(vacancy.get(), CAIRO_OPERATOR_CLEAR);
  if (format.mode == Mode::Coloured) return;
  SetColour(picture, kWhite);
  cairo_paint(picture);
}

void Paper::Choose(Colour colour) {
  if (format.mode == Mode::LineArt) colour = colour == kInk ? 0 : kWhite;
  SetColour(picture, colour);
}

void Paper::Fill(const Path& path, Colour colour, Overlap overlap) {
  Choose(colour);
  for (cairo_t* context : {picture, vacancy.get()}) {
    Trace(context, path, overlap);
    cairo_fill(context);
  }
}

void Paper::Stroke(const Path& path, double width, Colour colour) {
  Choose(colour);
  for (cairo_t* context : {picture, vacancy.get()}) {
    Trace(context, path);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
  }
}

// Each call saves the state of both contexts and needs its own PopClip, in nested order.
void Paper::PushClip(const Path& path, Overlap overlap) {
  for (cairo_t* context : {picture, vacancy.get()}) {
    cairo_save(context);
    Trace(context, path, overlap);
    cairo_clip(context);
  }
}

void Paper::PopClip() {
  for (cairo_t* context : {picture, vacancy.get()}) cairo_restore(context);
}

void Paper::PaintThrough(const Path& path, double width, const std::function<void()>& draw) {
  // Only the picture is redirected into the group. The mask still loses everything that `draw`
  // paints, even what falls outside `path` and is not shown.
  cairo_push_group(picture);
  draw();
  cairo_pop_group_to_source(picture);
  Trace(picture, path, Overlap::Adds);
  cairo_set_line_width(picture, width);
  cairo_stroke_preserve(picture);
  cairo_fill(picture);
}

void Paper::Vacate(const Path& path) {
  // Switches to painting just for this fill; left that way, later drawing would free room instead
  // of taking it.
  cairo_set_operator(vacancy.get(), CAIRO_OPERATOR_OVER);
  Trace(vacancy.get(), path);
  cairo_fill(vacancy.get());
  cairo_set_operator(vacancy.get(), CAIRO_OPERATOR_CLEAR);
}

std::vector<Paper::Gap> Paper::Gaps() const {
  // Reserved areas count as occupied only from here on. Erasing them again on a second call
  // changes nothing.
  for (const Path& path : reserved) {
    Trace(vacancy.get(), path);
    cairo_fill(vacancy.get());
  }
  cairo_surface_t* mask = cairo_get_target(vacancy.get());
  cairo_surface_flush(mask);
  const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
  const unsigned char* cells = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);

  // A chamfer distance transform: one sweep down, one sweep back up.
  std::vector<double> distance(width * height);
  const auto sweep = [&](int i, int step) {
    distance[i] = std::min({distance[i], distance[i + step] + 1, distance[i + step * width] + 1,
                            distance[i + step * width - 1] + 1.35, distance[i + step * width + 1] + 1.35});
  };
  for (int y = 1; y < height - 1; ++y)
    for (int x = 1; x < width - 1; ++x) {
      // A cell must be almost wholly vacant to count. Border cells keep their 0, so the edge of
      // the page acts as an obstacle and the sweeps stay within the array.
      distance[y * width + x] = cells[y * stride + x] > 230 ? 1e9 : 0;
      sweep(y * width + x, -1);
    }
  std::vector<Gap> gaps;
  const double cell = kPixelsPerCell / format.pixelsPerUnit;
  for (int y = height - 2; y > 0; --y)
    for (int x = width - 2; x > 0; --x) {
      // The right and lower neighbours are final by now, so this value is too and can be collected
      // at once. With 2 pixels to the unit a cell is 2 units, and a distance of 5 cells becomes a
      // radius of 10.
      sweep(y * width + x, 1);
      if (const double d = distance[y * width + x]; d > 2)
        gaps.push_back({{(x + 0.5) * cell, (y + 0.5) * cell}, d * cell});
    }
  return gaps;
}

void Paper::InkInSpecks() {
  cairo_surface_t* surface = cairo_get_target(picture);
  cairo_surface_flush(surface);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int width = cairo_image_surface_get_width(surface), count = width * cairo_image_surface_get_height(surface);
  std::vector<char> seen(count);
  std::vector<int> area;
  const auto visit = [&](int pixel) {
    // Reads the lowest byte as lightness, which holds for line art because it is grey. It also
    // takes 32-bit pixels without padding between rows.
    if (seen[pixel] || (pixels[pixel] & 255) < kLineLightness) return;
    seen[pixel] = true;
    area.push_back(pixel);
  };
  for (int start = 0; start < count; ++start) {
    area.clear();
    visit(start);
    // `area` is both the queue and the result: visit appends while the loop reads, hence indexes
    // rather than iterators. Areas that touch only at a corner stay separate.
    for (size_t i = 0; i < area.size(); ++i) {
      const int pixel = area[i], x = pixel % width;
      if (x > 0) visit(pixel - 1);
      if (x < width - 1) visit(pixel + 1);
      if (pixel >= width) visit(pixel - width);
      if (pixel < count - width) visit(pixel + width);
    }
    if (area.size() > kLargestSpeck) continue;
    for (int pixel : area) pixels[pixel] = 0xff000000;
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace tinsel::art
