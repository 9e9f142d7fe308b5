/*
 * Measures the time since a fixed day and remembers in Preferences the value at the first start.
 * Readers go through EnsureCounted, so they get a valid count whatever the waking order.
 */
#include "startup/day_tool.h"

#include "platform/core/clock.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"

namespace tinsel {
namespace {

constexpr char kFirstDayKey[] = "firstAppStartDay";
constexpr DateTime kDayZero = MakeDateTime(2016, 3, 31);

}  // namespace

void DayTool::SetCurrentDay() {
  const auto span = Time::Now() - kDayZero;
  const bool countsSeconds = testWithSecondsInsteadOfDays && AppSettings::IsRunningAsBeta();
  // A float near day 3000 moves in steps of 1/4096 day, about 21 seconds.
  currentDay = static_cast<float>(countsSeconds ? TotalSeconds(span) : TotalDays(span));
  // Without a stored day, today becomes the first; otherwise the stored value is written back
  // unchanged.
  SetFirstAppStartDay(Preferences::GetFloat(kFirstDayKey, currentDay));
  counted = true;
}

void DayTool::OnApplicationPause(bool paused) {
  if (!paused) SetCurrentDay();
}

// Another component may ask before this one is awake.
void DayTool::EnsureCounted() {
  // The key is checked as well, so that deleted preferences start a new count.
  if (!counted || !Preferences::HasKey(kFirstDayKey)) SetCurrentDay();
}

float DayTool::CurrentDay() {
  EnsureCounted();
  return currentDay;
}

float DayTool::FirstAppStartDay() {
  EnsureCounted();
  return firstAppStartDay;
}

void DayTool::SetFirstAppStartDay(float day) {
  firstAppStartDay = day;
  Preferences::SetFloat(kFirstDayKey, day);
}

float DayTool::NumberOfDaysSinceFirstStart() { return CurrentDay() - FirstAppStartDay(); }

}  // namespace tinsel
