#include "desktop/gl_context.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// Mesa's software renderer loses some buffers of its own. A texture that we forgot would still be in its tables.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The driver's libraries keep thread-local blocks in the heap. The runtime that comes with GCC 12 takes a heap block
// that starts 16 bytes into a page for one of the C library's own, reads its size from the heap's header, and the leak
// checker then scans a range that begins near zero and crashes. What such blocks hold is the driver's alone.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

#include "desktop/heap.h"
#include "platform/gfx/gl/per_context.h"

namespace tinsel {
namespace {

/// The display's libraries and the graphics driver are unloaded without freeing what they took as they started. While
/// one of these lives, the leak checker takes no note of what this thread allocates.
#ifdef __SANITIZE_ADDRESS__
using DriverStartsUp = __lsan::ScopedDisabler;
#else
struct DriverStartsUp {};
#endif

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void StartVideo() {
  [[maybe_unused]] const DriverStartsUp unwatched;
  PrepareHeap();  // A software renderer is its largest user.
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
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();  // Now rather than at exit, while the driver is loaded and can be told by its name.
#endif
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void GlContext::EnsureHeadless() {
  // Never destroyed: statics that hold GPU objects may go after it would. Volatile keeps the pointer in the program,
  // where the leak checker looks for it.
  [[maybe_unused]] static const GlContext* volatile headless = new GlContext;
}

void GlContext::Open(Vec2i size, unsigned flags) {
  [[maybe_unused]] const DriverStartsUp unwatched;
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
  GlContexts::Began();
}

}  // namespace tinsel
