#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Counts days, with their fractions, from 31 March 2016. The count stands still between calls of `SetCurrentDay`,
/// which comes at the start and at every resume.
class DayTool : public Singleton<DayTool> {
 public:
  /// Makes a beta build count seconds.
  bool testWithSecondsInsteadOfDays = false;

  void SetCurrentDay();
  float CurrentDay();
  float FirstAppStartDay();
  void SetFirstAppStartDay(float day);
  float NumberOfDaysSinceFirstStart();

 private:
  void Awake() override { SetCurrentDay(); }
  void OnApplicationPause(bool paused) override;
  void EnsureCounted();

  float currentDay = 0;
  float firstAppStartDay = 0;
  bool counted = false;
};

}  // namespace tinsel
