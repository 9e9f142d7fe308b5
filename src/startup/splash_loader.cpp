/*
 * Takes the splash away once, by whichever of two routes comes first: the event for retrieved
 * settings, or a timer started in Start. Both end in Hide, and isSplashLoaderHidden turns the
 * later one away. Hide then waits for a smooth frame rate before it raises its event and destroys
 * the object.
 */
#include "startup/splash_loader.h"

#include "foundation/set_performance.h"
#include "foundation/vantors_device_info.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

constexpr float kSmoothFps = 20;
// Compared with the frame count itself, not with frames since Hide began, so a Hide that starts
// after frame 100 skips the wait for smoothness.
constexpr int kLastWaitingFrame = 100;

}  // namespace

void SplashLoader::Awake() {
  RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &SplashLoader::handleRemoteSettingsRetrieved);
}

void SplashLoader::Start() { StartRoutine(WaitForSettings()); }

void SplashLoader::handleRemoteSettingsRetrieved() {
  if (isSplashLoaderHidden) return;
  Log::Info("Startup: Splashloader: starting with the remote settings");
  StartRoutine(Hide());
}

Routine SplashLoader::WaitForSettings() {
  Log::Info("Startup: Splashloader: waiting up to {} seconds for settings", SecondsWaitForSettingsOnFirstSession);
  // The first frames are long, and would use up the wait.
  co_await Frames{3};
  const float startTime = Time::RealtimeSinceStartup();
  co_await Seconds{SecondsWaitForSettingsOnFirstSession};
  Log::Info("Startup: Splashloader: waited {:.2f} seconds", Time::RealtimeSinceStartup() - startTime);
  if (isSplashLoaderHidden) co_return;
  Log::Info("Startup: Splashloader: the remote settings are too late, starting with the default settings");
  StartRoutine(Hide());
}

Routine SplashLoader::Hide() {
  // Set before the first co_await, so that the other route already finds it while this one is
  // waiting.
  isSplashLoaderHidden = true;
  while (SetPerformance::CurrentFPS_Short() < kSmoothFps && Time::FrameCount() < kLastWaitingFrame) co_await Frames{1};
  if (VantorsDeviceInfo::IsBadDevice()) co_await Seconds{0.5f};

  Log::Info("Startup: Splashloader: Unregister from remotesettings");
  // Undoes the Add in Awake before the object goes, so that the event keeps no handler on it.
  RemoteSettings::OnRemoteSettingsRetrieved.RemoveAll(this);
  OnSplashLoaderHide();
  Destroy(Object());
  Object().SetActive(false);
}

}  // namespace tinsel
