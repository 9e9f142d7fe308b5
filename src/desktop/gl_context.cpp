#include "desktop/gl_context.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace tinsel {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without a driver GLX ends the process with a dump of its own, where EGL answers an error that we can report.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

Vec2i SizeOnMonitor(Vec2i screen) {
  constexpr float kShareOfMonitor = 0.9f;
  SDL_Rect monitor{0, 0, screen.x, screen.y};
  SDL_GetDisplayUsableBounds(0, &monitor);
  const Vec2 fit = Vec2{monitor.w, monitor.h} * kShareOfMonitor / Vec2{screen};
  return glm::round(Vec2{screen} * std::min({fit.x, fit.y, 1.f}));
}

}  // namespace

GlContext::GlContext(Vec2i screen) {
  // Left to itself, SDL tries Wayland noisily and then falls back on drivers whose windows nobody sees.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  StartVideo();
  Open(SizeOnMonitor(screen), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlContext::GlContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  StartVideo();
  Open({16, 16}, SDL_WINDOW_HIDDEN);
}

GlContext::~GlContext() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void GlContext::EnsureHeadless() {
  // Never destroyed: statics that hold GPU objects may go after it would.
  [[maybe_unused]] static const GlContext* const headless = new GlContext;
}

void GlContext::Open(Vec2i size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow("Tinsel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("no window with OpenGL ES 3.0");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("no OpenGL ES 3.0 context");
}

}  // namespace tinsel
