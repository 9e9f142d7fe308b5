#pragma once

#include <string>

#include "foundation/frame_rate_meter.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Sets the target frame rate, measures the rate reached, finds out whether the device is slow, and keeps the screen
/// awake while the user is active.
class SetPerformance : public Component {
 public:
  /// Raised at most once in a run.
  static inline StaticEvent<> OnDeviceGotSlow;

  static bool IsDeviceSlow();
  /// Frames a second: over the last half second, over the last five, and the best half second. 0 until measured.
  static float CurrentFPS_Short();
  static float CurrentFPS_Long();
  static float MaxFPS();
  static void ResetFPSCounter();

  /// Keeps a beta build at the full rate on every screen.
  bool useUnlimitedFpsWhenBeta = false;
  /// Raised in beta builds with the rates as a line of text, whenever they have been measured.
  Event<const std::string&> OnRatesMeasured;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void HandleScreenChange(bool isBrowsing);
  void JudgeLongWindow();
  void StartKeepingAwake();
  Routine KeepScreenAwake();

  static inline PerRun<FrameRateMeter> meter;
  static inline PerRun<bool> isDeviceSlow;

  float lastInputDetectedAt = 0;
  float lastFocusScreenchangeAt = 0;
  int noOffTimesBelowTreshold = 0;
  RoutineHandle keepScreenAwake;
};

}  // namespace tinsel
