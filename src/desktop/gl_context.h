#pragma once

#include "platform/core/geometry.h"

struct SDL_Window;

namespace tinsel {

/// A window with a current OpenGL ES 3.0 context. Throws when there is no display or no such context.
class GlContext {
 public:
  /// A resizable window in the proportions of `screen` that fits the monitor.
  explicit GlContext(Vec2i screen);
  GlContext(const GlContext&) = delete;
  ~GlContext();

  /// Makes a context that needs no display current for the rest of the process.
  static void EnsureHeadless();

  SDL_Window* Window() const { return window; }

 private:
  GlContext();
  void Open(Vec2i size, unsigned flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace tinsel
