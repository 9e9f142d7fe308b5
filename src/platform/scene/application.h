#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace tinsel {

/// The logical screen, in pixels. It is fixed for the run.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }

  /// Whether the screen is kept from sleeping; the host follows it.
  static bool NeverSleeps();
  static void SetNeverSleeps(bool never);
};

/// The run as the app sees it.
class Application {
 public:
  /// Such as "1.0.0".
  static const std::string& Version();
  static bool IsFocused();
  static bool IsPaused();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Ends the run after this frame.
  static void Quit();
};

}  // namespace tinsel
