#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/device/desktop_host.h"
#include "platform/gfx/graphics.h"
#include "platform/scene/engine.h"

namespace tinsel {

class Disk;

struct AppOptions {
  std::filesystem::path data;
  /// A folder whose files replace the shipped ones, if any.
  std::filesystem::path config;
  EngineOptions engine;
  /// The window's side of the services. Without one nothing leaves the data folder: programs are noted there instead of
  /// being started.
  std::optional<DesktopHost> host;
  /// The device's language, in place of the system's.
  std::optional<std::string> language;
  /// The disk under the data folder in place of the system's, such as one that fails.
  std::shared_ptr<Disk> disk;
  /// Builds something else in place of the app's own scenes.
  std::function<void()> buildScene;
};

/// One run of Tinsel on the desktop: the engine, the services and the scenes, without window or clock of its own.
/// The graphics context must be current and outlive it.
class App {
 public:
  /// Throws an error of one line, before any data is touched, when a folder or a configuration file is unusable.
  App(const Clock& clock, const AppOptions& options);
  /// Quits first, if it still runs.
  ~App();

  /// One frame, undrawn. While paused only the services go on.
  void Step();

  void SetFocus(bool hasFocus) { engine.SetFocus(hasFocus); }
  /// Returns from pausing once everything is on disk.
  void SetPaused(bool paused);
  /// The back key, which an open keyboard takes for itself.
  void PressBack();
  /// The user has asked for the app by activating a notification, which the app then looks up. A paused app resumes;
  /// one that runs goes on as it was, since being brought forward does not end a session.
  void BringToFront();

  /// Pauses, quits and waits until everything is on disk.
  void Quit();
  /// Before a quit that the user asks for: false, and the user is told, when a picture that could not be saved would
  /// be lost by it and the user has not yet been told so at a quit.
  bool MayQuit();
  bool HasQuit() const { return hasQuit; }

  Graphics& GetGraphics() { return graphics; }

 private:
  /// Notes frames in which nothing changed on the screen, and releases what the app keeps for later once it rests.
  void NoteRest();

  Engine engine;
  Graphics graphics;
  std::uint64_t restingRevision = 0;
  int restingFrames = 0;
  float nextPreferenceSave = 0;
  bool hasQuit = false;
};

}  // namespace tinsel
