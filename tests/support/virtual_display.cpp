/*
 * Runs Xvfb as a child process, drives the app's window in it through xdotool, and reads the
 * screen from the file that the server keeps in `folder`. The constructor waits until the server
 * has named its display. FindWindow must come before Click, Wheel and Look, which rely on the
 * corner and size it stores.
 */
#include "support/virtual_display.h"

#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

namespace tinsel {
namespace {

/// A field of the header of an X window dump.
std::size_t HeaderField(const Bytes& dump, std::size_t index) {
  std::size_t value = 0;
  // Four bytes, the highest first: 0, 0, 1, 2 give 258.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | dump.at(index * 4 + i);
  return value;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + 1min;
  // Asks at least once, and looks at the time only between two calls, so a slow condition can
  // overrun the minute.
  while (!condition()) {
    if (steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

VirtualDisplay::VirtualDisplay()
    : server(
          {"Xvfb", "-displayfd", "1", "-screen", "0", "800x1067x24", "-noreset", "-nocursor", "-fbdir", folder.Path()},
          folder.Path() / "server") {
  const auto hasNamedItself = [&] {
    std::istringstream lines(server.Output());
    // A line that ends the text without a line break may be half written, so it waits for the next
    // try: "9" could still become "99". Errors land in the same file, hence the test for a digit.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && std::isdigit(line[0])) variable = "DISPLAY=:" + line;
    }
    return !variable.empty();
  };
  if (!Eventually(hasNamedItself)) throw std::runtime_error("Xvfb does not start: " + server.Output());
}

VirtualDisplay::~VirtualDisplay() {
  server.Signal(SIGTERM);  // Lets it remove its socket.
  // Collects the server here, which leaves its own destructor nothing to do.
  server.Wait();
}

void VirtualDisplay::FindWindow() {
  const auto isShown = [&] {
    const std::string geometry =
        Xdotool({"search", "--onlyvisible", "--name", "^Tinsel$", "windowfocus", "getwindowgeometry", "--shell"});
    // The window's number is skipped and not counted, so 4 means that place and size were all
    // read.
    return std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &corner.x, &corner.y, &size.x,
                       &size.y) == 4;
  };
  if (!Eventually(isShown)) throw std::runtime_error("no window has opened");
}

void VirtualDisplay::PressKeyInWindow(const std::string& key) {
  Xdotool({"search", "--onlyvisible", "--name", "^Tinsel$", "windowfocus", "--sync"});
  PressKey(key);
}

void VirtualDisplay::Click(Vec2 place) {
  // Screen rows count downwards. In a window of 800 by 1000 at (10, 20), the place (0.25, 0.75) is
  // pixel (210, 270).
  const Vec2i pixel = corner + Vec2i(Vec2(place.x, 1 - place.y) * Vec2(size));
  Xdotool({"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "1"});
}

void VirtualDisplay::Wheel(Vec2 place, int notches) {
  const Vec2i pixel = corner + Vec2i(Vec2(place.x, 1 - place.y) * Vec2(size));
  // X reports the wheel as buttons: 4 is up, 5 is down.
  Xdotool({"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "--repeat",
           std::to_string(std::abs(notches)), notches > 0 ? "4" : "5"});
}

Bitmap VirtualDisplay::Look() const {
  constexpr std::size_t kHeaderSize = 0, kBytesPerLine = 12, kColorCount = 19, kBytesPerColor = 12;
  const Bytes dump = FileBytes(folder.Path() / "Xvfb_screen0");
  // The colour table lies between the header and the pixels.
  const std::size_t first = HeaderField(dump, kHeaderSize) + HeaderField(dump, kColorCount) * kBytesPerColor;
  Bitmap picture = Bitmap::Filled(size.x, size.y, TextureFormat::RGB24);
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* pixel = &dump.at(first + (corner.y + y) * HeaderField(dump, kBytesPerLine) + corner.x * 4);
    // The dump holds blue first and starts at the top, while the bitmap's row 0 is the bottom one.
    for (int x = 0; x < size.x; ++x, pixel += 4) picture.Set(x, size.y - 1 - y, {pixel[2], pixel[1], pixel[0], 255});
  }
  return picture;
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"env", variable, "xdotool"});
  Process xdotool(arguments, folder.Path() / "xdotool");
  // The output is complete only once the program has ended, and the next call replaces it.
  xdotool.Wait();
  return xdotool.Output();
}

}  // namespace tinsel
