#pragma once

#include <array>
#include <csignal>

#include "desktop/device/desktop_host.h"
#include "desktop/mouse_fingers.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace tinsel {

class App;

/// Runs the app in a real window: hands it the input and the window's life cycle, and paces and shows its frames.
class Window {
 public:
  Window(SDL_Window* window, App& app) : window(window), app(app) {}

  /// The signals that end the app as closing its window does, with everything saved: ^C, a kill, and the close of the
  /// terminal that started it.
  static constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

  /// What the services need of a window.
  static DesktopHost HostOf(SDL_Window* window);

  /// Returns when the app has quit: by itself, by the window being closed, or by one of `kEndingSignals`.
  void Run();

 private:
  void HandleEventsUntil(double deadline);
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void FollowApp();
  void Draw();

  /// From fractions of the window, counted from its top left, to screen pixels.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;

  SDL_Window* window;
  App& app;
  MouseFingers mouse;
  bool exposed = true;
  bool closing = false;
};

}  // namespace tinsel
