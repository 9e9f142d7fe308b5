/*
 * Switches logging on for beta builds and offers one shared step timer that writes to the log.
 * TimerInit starts it, and each CurrentTimerStatus call logs the time since the previous call and
 * since the start.
 */
#include "foundation/vantors_debug.h"

#include <string>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace tinsel {
namespace {

struct StepTimer {
  std::string timerName;
  float timer = 0;
  float prevStepTime = 0;
  int timesRead = 0;
};

PerRun<bool> isBeta;
PerRun<StepTimer> steps;

}  // namespace

void VantorsDebug::Initialize(bool isRunningAsBeta) {
  isBeta = isRunningAsBeta;
  tinsel::Log::SetEnabled(isRunningAsBeta);
}

void VantorsDebug::Log(std::string_view msg) { tinsel::Log::Info("{}", msg); }

void VantorsDebug::Log(std::string_view msg, float msgFloat) { tinsel::Log::Info("{} : {}", msg, msgFloat); }

void VantorsDebug::TimerInit(std::string_view timerName) {
  if (!*isBeta) return;
  const float now = Time::RealtimeSinceStartup();
  // Replaces any earlier timer, with the step count back at 0.
  steps = StepTimer{std::string(timerName), now, now};
  Log(fmt::format("0-{}: TIMER INITIALIZED", timerName), 0);
}

void VantorsDebug::CurrentTimerStatus(std::string_view msg) {
  if (!*isBeta) return;
  const float now = Time::RealtimeSinceStartup();
  // Started at 10 s and read at 12 s and 15 s, the steps are 2 and 3 and the totals 2 and 5.
  const float stepTime = now - std::exchange(steps->prevStepTime, now);
  Log(fmt::format("{}-{}: {}  // STEPTIME {} //", ++steps->timesRead, steps->timerName, msg, stepTime),
      now - steps->timer);
}

}  // namespace tinsel
