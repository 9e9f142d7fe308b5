/*
 * Drives the app from one loop in `Run`: wait for events until the next frame is due, pass them
 * on, step the app, bring SDL into line with it and draw if needed. Events go through `Handle`,
 * which sends touches straight to the engine and mouse events through `MouseFingers`. Closing the
 * window or a signal only sets a flag, which the loop acts on before the next step.
 */
#include "desktop/window.h"

#include <memory>

#include <SDL.h>

#include "desktop/app.h"
#include "desktop/device/process_launcher.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"
#include "platform/storage/resources.h"
#include "platform/text/unicode.h"

namespace tinsel {
namespace {

constexpr double kSecondsPerPausedStep = 0.25;
constexpr Uint32 kBroughtToFront = SDL_USEREVENT;

volatile std::sig_atomic_t toldToEnd = 0;

void SetIcon(SDL_Window* window) {
  const auto picture = Resources::LoadBitmap("Images/app_icon");
  if (!picture) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  auto* pixel = static_cast<Color32*>(icon->pixels);
  // The bitmap's rows run from the bottom up and the surface's from the top down, so the last row
  // is copied first. Four bytes a pixel leave no padding between rows, so one running pointer will
  // do.
  for (int y = picture->height - 1; y >= 0; --y) {
    for (int x = 0; x < picture->width; ++x) *pixel++ = picture->At(x, y);
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

void Type(std::string_view text) {
  if (Keyboard::IsVisible()) Keyboard::SetText(Keyboard::Text() + std::string(text));
}

// Works on whole code points, as cutting one byte off a two-byte letter such as é would leave
// broken UTF-8.
void EraseLastCharacter() {
  std::u32string characters = DecodeUtf8(Keyboard::Text());
  if (!characters.empty()) characters.pop_back();
  Keyboard::SetText(EncodeUtf8(characters));
}

Vec2i PixelsOf(SDL_Window* window) {
  Vec2i size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace

DesktopHost Window::HostOf(SDL_Window* window) {
  return {.launcher = std::make_shared<ProcessLauncher>(),
          .picturesFolder = UserPicturesFolder(),
          .setClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
          .bringToFront =
              [window] {
                SDL_RestoreWindow(window);
                SDL_RaiseWindow(window);
                // Goes through the event queue, so that `Handle` tells the app from within the
                // loop.
                SDL_Event event{.type = kBroughtToFront};
                SDL_PushEvent(&event);
              }};
}

void Window::Run() {
  for (const int signal : kEndingSignals) std::signal(signal, [](int) { toldToEnd = 1; });
  SetIcon(window);
  const SystemClock clock;
  double due = clock.Seconds();
  while (!app.HasQuit()) {
    HandleEventsUntil(due);
    // A signal can't be answered; the window's close waits once for a picture that could not be saved.
    if (toldToEnd || (std::exchange(closing, false) && app.MayQuit())) return app.Quit();
    mouse.Update();
    app.Step();
    FollowApp();
    if (!Application::IsPaused()) Draw();
    const double step = Application::IsPaused() ? kSecondsPerPausedStep : 1.0 / Application::TargetFrameRate();
    // A late frame moves the schedule instead of being caught up: due at 10.00 with a step of 0.02
    // and finished at 10.05, the next is due at 10.05, not 10.02.
    due = std::max(due + step, clock.Seconds());
  }
}

void Window::HandleEventsUntil(double deadline) {
  SDL_Event event;
  for (double left; (left = deadline - SystemClock().Seconds()) > 0;) {
    // Rounded up, since a wait of 0.4 ms cut to 0 would spin until the deadline.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)))) Handle(event);
  }
  while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closing = true;
      return;
    case kBroughtToFront:
      mouse.Forget();
      return app.BringToFront();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Type(event.text.text);
    case SDL_FINGERDOWN:
      return Input::FingerDown(event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERMOTION:
      return Input::FingerMove(event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP:
      return Input::FingerUp(event.tfinger.fingerId);
    case SDL_MOUSEMOTION:
      return mouse.Move(MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return mouse.Wheel(event.wheel.preciseY, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
      const auto button =
          event.button.button == SDL_BUTTON_LEFT ? MouseFingers::Button::Left : MouseFingers::Button::Right;
      // A release counts wherever the pointer is, else a drag that ends outside the picture would
      // not lift its finger; only a press must begin inside.
      if (event.type == SDL_MOUSEBUTTONUP) return mouse.Release(button);
      const Vec2 position = MouseToScreen(event.button.x, event.button.y);
      if (Rect::Between({0, 0}, Screen::Size()).Contains(position)) mouse.Press(button, position);
    }
  }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return app.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      mouse.Forget();
      return app.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      mouse.Forget();
      return app.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      app.SetPaused(false);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      exposed = true;
  }
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_ESCAPE && !event.repeat) return app.PressBack();
  if (!Keyboard::IsVisible()) return;
  if (key == SDLK_BACKSPACE) {
    EraseLastCharacter();
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    event.keysym.mod& KMOD_SHIFT ? Type("\n") : Keyboard::Close(Keyboard::Status::Done);
  } else if (key == SDLK_v && event.keysym.mod & KMOD_CTRL) {
    Type(std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), &SDL_free).get());
  }
}

void Window::FollowApp() {
  if (Keyboard::IsVisible() != static_cast<bool>(SDL_IsTextInputActive())) {
    Keyboard::IsVisible() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  // Equal means out of step here: one flag forbids sleep, the other allows it.
  if (Screen::NeverSleeps() == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    Screen::NeverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Window::Draw() {
  Graphics& graphics = app.GetGraphics();
  if (!std::exchange(exposed, false) && !graphics.NeedsDrawing()) return;
  graphics.DrawToWindow(PixelsOf(window));
  SDL_GL_SwapWindow(window);
}

// Flips y, as the screen counts from the bottom, and takes off the letterbox bars. With 1000 by
// 800 pixels and a box of 800 by 800 starting at x 100, the fraction (0.5, 0.25) becomes pixel
// (500, 600), then (0.5, 0.75) of the screen. Points on the bars come out beyond the screen's
// range.
Vec2 Window::ToScreen(Vec2 fraction) const {
  const Vec2i pixels = PixelsOf(window);
  const Rect box = Graphics::Letterbox(pixels);
  return (Vec2{fraction.x, 1 - fraction.y} * Vec2{pixels} - box.Min()) / glm::max(box.Size(), 1.f) * Screen::Size();
}

// Mouse positions come in window units, which on a high-density display are not drawable pixels,
// so they become fractions first. The added half aims at the middle of a unit.
Vec2 Window::MouseToScreen(int x, int y) const {
  Vec2i size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return ToScreen((Vec2{x, y} + 0.5f) / Vec2{glm::max(size, 1)});
}

}  // namespace tinsel
