#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/app.h"
#include "platform/ui/raycast.h"

namespace tinsel {

/// Runs the whole app headless on a virtual clock, and works it only through touches and keys, as a person does.
/// Positions are screen pixels from the bottom left. What cannot be done throws an error of one line.
class Driver {
 public:
  /// Called after every frame.
  std::function<void()> afterFrame;
  /// Whether a frame waits for the files that it began to write and the work that it handed to other threads, which
  /// makes runs repeat exactly.
  bool waitsForWrites = true;

  /// Starts the app.
  explicit Driver(AppOptions options, VirtualClock clock = VirtualClock{});

  /// Frames are as long as the app's target frame rate makes them, and are not drawn.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// Steps until `condition` holds, and answers whether it came to.
  bool WaitUntil(const std::function<bool()>& condition, double mostSeconds = 10);
  /// Steps until a control of that name is at rest and can be touched, or scrolled to.
  void WaitFor(std::string_view name, double mostSeconds = 10);

  void Tap(Vec2 position) { Hold(position, 0); }
  /// Scrolls the control into view; an error when something else would get the touch.
  void Tap(std::string_view name) { Tap(Reach(name)); }
  /// The same without the tap: answers where to touch.
  Vec2 Reach(std::string_view name);
  void Hold(Vec2 position, double seconds);
  /// One finger along the points, lifted in full motion unless it rests at the end first.
  void Drag(const std::vector<Vec2>& points, double restSeconds = 0);
  /// Two fingers side by side around `centre`, from one distance apart to another.
  void Pinch(Vec2 centre, float from, float to);
  /// Replaces the text of the open keyboard, and then presses Done.
  void Type(const std::string& text);
  void Back();

  void Pause();
  void Resume();
  void Quit() { app->Quit(); }
  bool HasQuit() const { return app->HasQuit(); }
  /// Quits and starts again on the same data folder; `between` runs while there is no app.
  void Restart(const std::function<void()>& between = {});

  /// What can be touched now, each with the part of it that is in view.
  std::vector<ControlInfo> Controls() const;
  bool CanTouch(std::string_view name) const;
  Bitmap Screenshot() const { return Graphics::Screenshot(); }
  void SaveScreenshot(const std::filesystem::path& png) const;
  /// The engine errors of this run and those before it.
  int ErrorCount() const;

  App& GetApp() { return *app; }
  VirtualClock& GetClock() { return clock; }
  /// Changes hold from the next start.
  AppOptions& Options() { return options; }

 private:
  void RequireRunning() const;
  void ScrollTo(const SceneObject& control);

  AppOptions options;
  VirtualClock clock;
  std::optional<App> app;
  int earlierErrors = 0;
};

}  // namespace tinsel
