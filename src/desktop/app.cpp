/*
 * Runs the app from start to quit around one engine. The constructor sets up folders, services and
 * scenes in that order, and Step then drives a frame at a time. Pausing and quitting both write
 * pending work to disk before they return. Once hasQuit is set, Step, SetPaused and BringToFront
 * do nothing.
 */
#include "desktop/app.h"

#include "desktop/desktop_services.h"
#include "desktop/heap.h"
#include "desktop/keyboard_strip.h"
#include "foundation/vantors_local_notifications.h"
#include "library/save_load.h"
#include "platform/core/main_thread.h"
#include "platform/core/redraw.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "scenes/startup.h"

namespace tinsel {
namespace {

constexpr float kSecondsBetweenPreferenceSaves = 1;
/// Frames without a change on the screen after which the app rests.
constexpr int kFramesToRest = 60;

void UseResources(const std::filesystem::path& config) {
  std::error_code ignored;
  // With the error code, a path that can't be examined counts as missing instead of throwing its
  // own error.
  if (!config.empty() && !std::filesystem::is_directory(config, ignored)) {
    throw std::runtime_error("the configuration folder " + config.string() + " does not exist");
  }
  Resources::SetFolders(Resources::DefaultFolder(), config);
}

void PutEverythingOnDisk() {
  // What follows a finished write may change the preferences.
  DataFolder::WaitForWrites();
  Preferences::Save();
  DataFolder::WaitForWrites();
}

}  // namespace

App::App(const Clock& clock, const AppOptions& options) : engine(clock, options.engine) {
  // StartServices reads the configuration, so the folders must be set before it.
  UseResources(options.config);
  StartServices(options);
  options.buildScene ? options.buildScene() : LoadAppScenes();
  ShowKeyboardWhenOpen();
}

App::~App() { Quit(); }

void App::Step() {
  if (hasQuit) return;
  // Comes before the pause check, so that ended programs and due notifications are handled while
  // paused too.
  PollServices();
  if (Application::IsPaused()) return;
  engine.Step();
  NoteRest();
  if (Time::RealtimeSinceStartup() >= nextPreferenceSave) {
    nextPreferenceSave = Time::RealtimeSinceStartup() + kSecondsBetweenPreferenceSaves;
    Preferences::Save();
  }
  if (engine.QuitRequested()) Quit();
}

void App::NoteRest() {
  // Stores the new revision while comparing the old one. The equality below is met once in a quiet
  // spell, on its 60th unchanged frame, and a change starts the count again.
  if (std::exchange(restingRevision, Redraw::Revision()) != Redraw::Revision()) {
    restingFrames = 0;
  } else if (++restingFrames == kFramesToRest) {
    ReleaseSpareHeap();
  }
}

void App::SetPaused(bool paused) {
  if (hasQuit) return;
  engine.SetPaused(paused);
  if (paused) PutEverythingOnDisk();
}

void App::BringToFront() {
  if (hasQuit) return;
  if (Application::IsPaused()) return SetPaused(false);  // A resume looks it up.
  // The app is in use, so nothing ends: it only asks as a resume would.
  MainThread::Post([] {
    for (auto* notifications : FindComponents<VantorsLocalNotifications>()) notifications->GetLocalNotificationClick();
  });
}

void App::PressBack() { Keyboard::IsVisible() ? Keyboard::Close(Keyboard::Status::Canceled) : Input::PressBack(); }

bool App::MayQuit() { return hasQuit || SaveLoad::MayQuit(); }

void App::Quit() {
  // Must precede the flag, since SetPaused does nothing once hasQuit is set. That also makes a
  // second call, such as the destructor's, return without effect.
  SetPaused(true);
  if (std::exchange(hasQuit, true)) return;
  engine.Quit();
  PutEverythingOnDisk();
}

}  // namespace tinsel
