/*
 * Wraps a Cairo image so that drawing calls and direct pixel access can alternate: Pixels flushes
 * pending drawing, and Draw tells Cairo that the memory may have changed.
 */
#include "artwork/output/surface.h"

#include <stdexcept>

namespace tinsel::art {

Surface::Surface(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

std::span<uint32_t> Surface::Pixels() const {
  cairo_surface_flush(Get());
  // One span suffices because ARGB32 rows have no padding.
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Get())), static_cast<size_t>(Width() * Height())};
}

void Surface::Draw(const std::function<void(cairo_t*)>& draw) {
  cairo_surface_mark_dirty(Get());
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(Get()), cairo_destroy);
  draw(cr.get());
  // Errors stick to the context, so one check covers the whole drawing.
  if (const cairo_status_t status = cairo_status(cr.get())) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace tinsel::art
