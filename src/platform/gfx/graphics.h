#pragma once

#include <cstdint>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// Drawing, as the host drives it for one run. An OpenGL ES 3.0 context must be current from before this is made until
/// the run's last texture is gone; the window needs neither depth nor stencil.
class Graphics {
 public:
  Graphics();
  Graphics(const Graphics&) = delete;

  /// Whether the picture has changed since the last `DrawToWindow`.
  bool NeedsDrawing() const;

  /// Draws the screen, letterboxed, into the window's framebuffer of `windowSize` pixels. The host swaps.
  void DrawToWindow(Vec2i windowSize);

  /// Where the screen lies in such a window: whole pixels from its bottom left.
  static Rect Letterbox(Vec2i windowSize);

  /// Draws the screen over the whole of `target`.
  static void DrawFrame(const TexturePtr& target);

  /// Draws the screen at its logical size, and answers its `RGBA32` pixels.
  static Bitmap Screenshot();

  /// Returns when everything asked of the GPU so far is done.
  static void WaitForGpu();

 private:
  TexturePtr frame;
  std::uint64_t drawnRevision = 0;
};

}  // namespace tinsel
