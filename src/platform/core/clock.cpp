/*
 * Keeps the time of the current run in one per-run record, read from the clock that `Time::Start`
 * was given. `BeginFrame` reads that clock once and stores the deltas, so the frame getters don't
 * drift within a frame, whereas `RealtimeSinceStartup`, `Now` and `UtcNow` ask the clock on each
 * call. Until `Start` is called the standing clock serves, and deltas are 0.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

constexpr float kLongestDelta = 1 / 3.f;

const VirtualClock kStandingClock;

struct RunTime {
  const Clock* clock = &kStandingClock;
  double start = 0;
  double frameStart = 0;
  double scaled = 0;
  float unscaledDelta = 0;
  float delta = 0;
  float scale = 1;
  int frame = 0;
};

PerRun<RunTime> run;

}  // namespace

double SystemClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() const {
  return DateTime{std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())};
}

DateTime SystemClock::Now() const { return LocalOf(UtcNow()); }

DateTime SystemClock::LocalOf(DateTime utc) const {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.time_since_epoch()).count();
  // `localtime_r` is used only for the offset in force at that moment; adding it to `utc` keeps
  // the milliseconds.
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + std::chrono::seconds{local.tm_gmtoff};
}

DateTime VirtualClock::Now() const { return dateAtZero + std::chrono::milliseconds{std::llround(seconds * 1000)}; }

int Time::FrameCount() { return run->frame; }
float Time::DeltaTime() { return run->delta; }
float Time::UnscaledDeltaTime() { return run->unscaledDelta; }
double Time::ScaledTime() { return run->scaled; }
float Time::RealtimeSinceStartup() { return static_cast<float>(run->clock->Seconds() - run->start); }
float Time::TimeScale() { return run->scale; }
void Time::SetTimeScale(float scale) { run->scale = scale; }
DateTime Time::Now() { return run->clock->Now(); }
DateTime Time::UtcNow() { return run->clock->UtcNow(); }
DateTime Time::LocalOf(DateTime utc) { return run->clock->LocalOf(utc); }

// `frameStart` begins at the same reading, so the first frame's delta counts from here and not
// from the clock's zero.
void Time::Start(const Clock& clock) { run = RunTime{&clock, clock.Seconds(), clock.Seconds()}; }

void Time::BeginFrame() {
  const double now = run->clock->Seconds();
  run->unscaledDelta = static_cast<float>(now - std::exchange(run->frameStart, now));
  // The cap comes before the scale: a stall of 2 s at scale 0.5 gives about 0.167, while
  // `unscaledDelta` stays 2.
  run->delta = std::min(run->unscaledDelta, kLongestDelta) * run->scale;
  run->scaled += run->delta;
  ++run->frame;
}

}  // namespace tinsel
