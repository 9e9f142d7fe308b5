#include "desktop/run_failure.h"

#include <cstdio>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

namespace tinsel {
namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string WrapForMessageBox(std::string_view line, std::size_t width) {
  std::string wrapped;
  while (!line.empty()) {
    // Where the first `width` letters end, or the whole rest where it is shorter.
    std::size_t end = 0;
    for (std::size_t letters = 0; end < line.size() && letters < width; ++letters) {
      do ++end;
      while (end < line.size() && IsContinuationByte(line[end]));
    }
    std::size_t cut = end;
    std::size_t next = end;
    if (end < line.size()) {
      if (const auto space = line.substr(0, end + 1).rfind(' '); space != std::string_view::npos && space > 0) {
        cut = space;
        next = space + 1;
      } else if (const auto slash = line.substr(0, end).rfind('/'); slash != std::string_view::npos && slash > 0) {
        cut = next = slash + 1;
      }
    }
    if (!wrapped.empty()) wrapped += '\n';
    wrapped += line.substr(0, cut);
    line.remove_prefix(next);
  }
  return wrapped;
}

void TellWhyItCannotRun(std::string_view reason) {
  const std::string line = fmt::format("tinsel: {}", reason);
  std::fprintf(stderr, "%s\n", line.c_str());
  // Without a display there is no box either, and the line on standard error is all there is.
  if (!isatty(STDERR_FILENO)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tinsel", WrapForMessageBox(line).c_str(), nullptr);
  }
}

}  // namespace tinsel
