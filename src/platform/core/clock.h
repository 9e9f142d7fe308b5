#pragma once

#include <chrono>

#include "platform/core/date_time.h"

namespace tinsel {

/// Where a run's time comes from.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since some fixed moment; never goes back.
  virtual double Seconds() const = 0;
  virtual DateTime UtcNow() const = 0;
  virtual DateTime Now() const = 0;
  /// The local time at the moment `utc`, with the offset from UTC that held then.
  virtual DateTime LocalOf(DateTime utc) const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  DateTime UtcNow() const override;
  DateTime Now() const override;
  DateTime LocalOf(DateTime utc) const override;
};

/// A clock that moves only when told to. Its local time is UTC.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(DateTime now = MakeDateTime(2026, 12, 1, 10)) : dateAtZero(now) {}

  void Advance(double by) { seconds += by; }
  /// Sets the wall clock, forwards or back, without any time passing.
  void SetNow(DateTime now) { dateAtZero += now - Now(); }

  double Seconds() const override { return seconds; }
  DateTime UtcNow() const override { return Now(); }
  DateTime Now() const override;
  DateTime LocalOf(DateTime utc) const override { return utc; }

 private:
  DateTime dateAtZero;
  double seconds = 0;
};

/// The time of this run. Before a clock is given, a virtual one that stands still serves.
class Time {
 public:
  /// The number of the frame under way; 0 before the first.
  static int FrameCount();
  /// The last frame's length in seconds, scaled, and capped so that a stall or a pause is no leap.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  /// The sum of every `DeltaTime` so far.
  static double ScaledTime();
  /// Seconds of real time since the run started, pauses included.
  static float RealtimeSinceStartup();

  static float TimeScale();
  static void SetTimeScale(float scale);

  /// The local date and time.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime LocalOf(DateTime utc);
  /// How far local time is ahead of UTC at present.
  static std::chrono::minutes UtcOffset() { return std::chrono::round<std::chrono::minutes>(Now() - UtcNow()); }

  /// For the engine: `clock` must outlive the run.
  static void Start(const Clock& clock);
  static void BeginFrame();
};

}  // namespace tinsel
