#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include <cairo.h>

namespace tinsel::art {

/// A Cairo image, transparent at first.
class Surface {
 public:
  Surface(int width, int height);

  int Width() const { return cairo_image_surface_get_width(Get()); }
  int Height() const { return cairo_image_surface_get_height(Get()); }
  cairo_surface_t* Get() const { return surface.get(); }

  /// Premultiplied 0xAARRGGBB, top row first.
  std::span<uint32_t> Pixels() const;

  /// Runs `draw` on the image; throws if Cairo reports an error.
  void Draw(const std::function<void(cairo_t*)>& draw);

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

}  // namespace tinsel::art
