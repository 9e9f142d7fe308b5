/*
 * Builds and sends the events for the start of a run, and supplies the parameters and the counter
 * that other events share. Events leave through SendAnalyticsEvent, which drops them while the
 * service is not ready, so AnalyticsHandler calls the three start functions after it has seen
 * readiness. Preferences carry what must outlast a run: the mark that the details were sent, the
 * first day and the days reached by the last run.
 */
#include "engagement/analytics_events.h"

#include "engagement/analytics_handler.h"
#include "foundation/vantors_date_time.h"
#include "foundation/vantors_device_info.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/application.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

std::string ScreenPixels() { return fmt::format("{}x{}", Screen::Width(), Screen::Height()); }
// The cast cuts off the fraction, so 6.7 inches is reported as 6.
std::string ScreenInches() { return std::to_string(static_cast<int>(VantorsDeviceInfo::Diagonal())); }

}  // namespace

bool SendAnalyticsEvent(std::string_view name, const AnalyticsParameters& parameters) {
  // Nothing is queued here; a caller that must not lose the event has to keep it when the answer
  // is false.
  if (!AnalyticsHandler::IsFirebaseInitialized()) return false;
  Service<AnalyticsService>::Get().LogEvent(name, parameters);
  return true;
}

AnalyticsParameter FirstBuildParameter() {
  return {"BuildVersionFirstInstall", std::to_string(AppSettings::BuildVersionFirstInstall())};
}

AnalyticsParameter SessionParameter() { return {"SessionNumber", std::to_string(AppSettings::SessionNumber())}; }

int CountUp(std::string_view preference) {
  // The new count is stored whether or not any event is sent with it afterwards.
  const int count = Preferences::GetInt(preference) + 1;
  Preferences::SetInt(preference, count);
  return count;
}

void FirebaseLogAppVersionDetails() {
  constexpr char kSentKey[] = "AnalyticsFirstSessionSent";
  if (Preferences::HasKey(kSentKey)) return;
  // Written before anything is sent, so a later call returns early whatever became of the events.
  // Call this only once the service is ready.
  Preferences::SetInt(kSentKey, 1);

  // One reading of the clock serves the day, the hour and the timestamp, so the three cannot
  // disagree.
  const DateTime now = Time::Now();
  // The screen height is rounded down to a multiple of 100 by integer division, which groups
  // similar screens: 1920 becomes 1900.
  const std::pair<std::string_view, std::string> properties[] = {
      {"BuidVersionFirstInstall", std::to_string(AppSettings::BuildVersionFirstInstall())},
      {"PackageName", SettingsTheme::PackageName()},
      {"InstallationDay", VantorsDateTime::WeekDayToStringPrefs(now)},
      {"InstallationHour", VantorsDateTime::HourToStringPrefs(now)},
      {"Screensize", ScreenPixels()},
      {"DeviceSize", ScreenInches()},
      {"ScreenHeight_100", std::to_string(Screen::Height() / 100 * 100)},
      {"FirstAppStartTimestamp", fmt::format("{:.0f}", VantorsDateTime::ConvertToUnixTimestamp(now))},
  };
  for (const auto& [property, value] : properties) AnalyticsHandler::FirebaseSetUserProperty(property, value);
  SendAnalyticsEvent("AppVersionDetails", {FirstBuildParameter(), SessionParameter()});
  Log::Info("Analytics: Firebase log Appversion Details");
}

void FirebaseLogStartapp() {
  Log::Info("Analytics: Firebase try log AppStart");
  SendAnalyticsEvent("AppStart", {FirstBuildParameter(),
                                  {"InstallDate", AppSettings::AppInstallDate()},
                                  {"ScreenDimensions", ScreenPixels()},
                                  {"ScreenSizeInch", ScreenInches()},
                                  {"NoOfPagesStarted", std::int64_t{AppSettings::TotalColoringPagesStarted()}},
                                  SessionParameter()});
  Log::Info("Analytics: Firebase logged AppStart");
}

void FirebaseLogEventForRetention() {
  constexpr char kFirstDayKey[] = "FirstStartATime";
  constexpr char kLoggedDaysKey[] = "previouslyLoggedNoOfDays";
  Log::Info("Analytics:  Firebase Log retention");

  // Days are counted from a fixed date, so that two runs can be compared by subtraction.
  const auto today = static_cast<float>(TotalDays(Time::Now() - MakeDateTime(1899, 12, 30)));
  // On the first run the default makes today the first day; later runs read that value and write
  // it back unchanged.
  const float firstDay = Preferences::GetFloat(kFirstDayKey, today);
  Preferences::SetFloat(kFirstDayKey, firstDay);

  const float days = today - firstDay;
  const float loggedDays = Preferences::GetFloat(kLoggedDaysKey);
  for (int mark : {1, 2, 3, 7, 14, 30, 60}) {
    // Skips marks not passed yet and those the last run had reached. With 2 days logged and 8 now,
    // marks 3 and 7 are sent in one run, while 1 and 2 are behind and 14 is still ahead.
    if (days <= mark || loggedDays >= mark) continue;
    SendAnalyticsEvent(fmt::format("Retention_{}_{}", mark, mark == 1 ? "day" : "days"),
                       {{"Retention", std::to_string(mark)}});
  }
  // Stored after the loop, which needs the value of the previous run for its comparison.
  Preferences::SetFloat(kLoggedDaysKey, days);
}

}  // namespace tinsel
