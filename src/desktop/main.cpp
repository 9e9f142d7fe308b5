/*
 * Sets up the app from default options and the command line, runs it in a window, and turns an
 * exception into a message and exit code 1.
 */
#include <random>

#include "desktop/command_line.h"
#include "desktop/gl_context.h"
#include "desktop/run_failure.h"
#include "desktop/window.h"

int main(int argc, char** argv) try {
  using namespace tinsel;
  AppOptions options{.data = DefaultDataFolder(),
                     .engine = {.version = TINSEL_VERSION, .seed = std::random_device()()}};
  if (!ReadCommandLine(argc, argv, "Tinsel, a Christmas colouring book", options)) return 0;

  // Declared before `app`, so the context is destroyed only after it.
  const GlContext context(options.engine.screen);
  options.host = Window::HostOf(context.Window());
  const SystemClock clock;
  App app(clock, options);
  Window(context.Window(), app).Run();
  return 0;
} catch (const std::exception& error) {
  tinsel::TellWhyItCannotRun(error.what());
  return 1;
}
