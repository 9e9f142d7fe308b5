/*
 * Adapts the target frame rate to the current screen and watches how well the device keeps up.
 * Update feeds each frame's duration to a shared meter, and when the meter closes its long window,
 * JudgeLongWindow decides whether that window counts against the device. Screen and focus changes
 * restart a quiet period in which no window is judged. Separately, a routine lets the screen sleep
 * once input has stopped, using the input time that Update records.
 */
#include "foundation/set_performance.h"

#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"

namespace tinsel {
namespace {

constexpr float FPS_TRESHOLD_SLOW_DEVICE = 25;
constexpr int NO_OF_TIMES_BELOW_FPSTRESHOLD_BEFORE_DEEMED_SLOW = 3;
constexpr float SECONDS_AFTER_FOCUS_WINDOWCHANGE_NO_MEASURING = 10;
constexpr float KEEP_SCREEN_AWAKE_SECONDS = 60;
constexpr int NORMAL_FRAMERATE = 32;
constexpr int EXTREME_FRAMERATE = 60;
constexpr float kSecondsBetweenAwakeChecks = 10;

}  // namespace

bool SetPerformance::IsDeviceSlow() { return *isDeviceSlow; }
float SetPerformance::CurrentFPS_Short() { return meter->ShortRate(); }
float SetPerformance::CurrentFPS_Long() { return meter->LongRate(); }
float SetPerformance::MaxFPS() { return meter->MaxRate(); }
void SetPerformance::ResetFPSCounter() { meter->RestartShortWindow(30); }

void SetPerformance::Awake() {
  lastFocusScreenchangeAt = Time::RealtimeSinceStartup();
  WindowManager::OnScreenNameChange.Add(this, [this](ScreenName screen) {
    using enum ScreenName;
    HandleScreenChange(screen == Index || screen == Gallery || screen == ColoringSelector);
  });
  Application::SetTargetFrameRate(EXTREME_FRAMERATE);
  Screen::SetNeverSleeps(true);
  StartKeepingAwake();
}

void SetPerformance::HandleScreenChange(bool isBrowsing) {
  // Noted ahead of the beta exit, so the quiet period restarts even when the frame rate stays as
  // it is.
  lastFocusScreenchangeAt = Time::RealtimeSinceStartup();
  if (useUnlimitedFpsWhenBeta && AppSettings::IsRunningAsBeta()) return;
  Application::SetTargetFrameRate(isBrowsing ? EXTREME_FRAMERATE : NORMAL_FRAMERATE);
}

void SetPerformance::OnApplicationFocus(bool) { lastFocusScreenchangeAt = Time::RealtimeSinceStartup(); }

void SetPerformance::OnApplicationPause(bool paused) {
  if (paused) {
    keepScreenAwake.Stop();
    Screen::SetNeverSleeps(false);
  } else {
    StartKeepingAwake();
  }
}

void SetPerformance::Update() {
  // Recorded before the exit for slow devices, because KeepScreenAwake still needs fresh input
  // times after measuring has ended.
  if (Input::AnyDown()) lastInputDetectedAt = Time::RealtimeSinceStartup();
  const bool isBeta = AppSettings::IsRunningAsBeta();
  if (*isDeviceSlow && !isBeta) return;

  const auto closed = meter->AddFrame(Time::UnscaledDeltaTime());
  if (closed == FrameRateMeter::Closed::BothWindows) JudgeLongWindow();
  if (closed != FrameRateMeter::Closed::Nothing && isBeta) OnRatesMeasured(meter->Summary());
}

void SetPerformance::JudgeLongWindow() {
  // Windows in the quiet period leave the count untouched: after a change at 100 s, one closing at
  // 110 s is skipped and one at 111 s is judged.
  const float sinceChange = Time::RealtimeSinceStartup() - lastFocusScreenchangeAt;
  if (*isDeviceSlow || sinceChange <= SECONDS_AFTER_FOCUS_WINDOWCHANGE_NO_MEASURING || !Application::IsFocused())
    return;

  // Only consecutive slow windows add up. Rates of 20, 22 and 30 bring the count to 1, 2 and back
  // to 0.
  noOffTimesBelowTreshold = meter->LongRate() < FPS_TRESHOLD_SLOW_DEVICE ? noOffTimesBelowTreshold + 1 : 0;
  if (noOffTimesBelowTreshold < NO_OF_TIMES_BELOW_FPSTRESHOLD_BEFORE_DEEMED_SLOW) return;
  isDeviceSlow = true;
  OnDeviceGotSlow();
}

void SetPerformance::StartKeepingAwake() {
  // The check for a running routine prevents a second one from being started alongside it.
  if (!AppSettings::IsRunningAsBeta() && !keepScreenAwake.IsRunning())
    keepScreenAwake = StartRoutine(KeepScreenAwake());
}

Routine SetPerformance::KeepScreenAwake() {
  while (true) {
    co_await Seconds{kSecondsBetweenAwakeChecks};
    Screen::SetNeverSleeps(Time::RealtimeSinceStartup() - lastInputDetectedAt < KEEP_SCREEN_AWAKE_SECONDS);
  }
}

}  // namespace tinsel
