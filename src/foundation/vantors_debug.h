#pragma once

#include <string_view>

namespace tinsel {

/// The log switch, and a step timer for long routines. Both are for beta builds.
class VantorsDebug {
 public:
  /// Switches the log and the timer on for a beta build, and off for any other.
  static void Initialize(bool isRunningAsBeta);

  static void Log(std::string_view msg);
  static void Log(std::string_view msg, float msgFloat);

  /// Starts the one shared timer.
  static void TimerInit(std::string_view timerName);
  /// Logs the time since the previous step and since the start.
  static void CurrentTimerStatus(std::string_view msg);
};

}  // namespace tinsel
