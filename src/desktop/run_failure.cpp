#include "desktop/run_failure.h"

#include <cstdio>

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

namespace tinsel {

void TellWhyItCannotRun(std::string_view reason) {
  const std::string line = fmt::format("tinsel: {}", reason);
  std::fprintf(stderr, "%s\n", line.c_str());
  // Without a display there is no box either, and the line on standard error is all there is.
  if (!isatty(STDERR_FILENO)) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tinsel", line.c_str(), nullptr);
}

}  // namespace tinsel
