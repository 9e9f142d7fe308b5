/*
 * Decides whether this installation takes part in the test and which scenario it gets, and keeps
 * both answers in the preferences so that later runs repeat them. An installation that already has
 * a scenario skips the entry conditions. The scenario is chosen before the theme's values are set.
 */
#include "startup/ab_test.h"

#include <algorithm>
#include <array>

#include "engagement/analytics_handler.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"

namespace tinsel {
namespace {

using Scenario = SettingsTheme::Scenarios;

constexpr std::array kScenarios{Scenario::UI2020, Scenario::UI2021};
constexpr char kStartedBeforeKey[] = "Started_Before_AB_Test";
const std::string kEnrolledKey = fmt::format("{}_enabled", SettingsTheme::AbTestName);
const std::string kScenarioKey = fmt::format("AB_Scenario_{}", SettingsTheme::AbTestName);

PerRun<Scenario> scenario;
PerRun<bool> isScenarioSet;

// These conditions guard only the first entry. The test period includes both its end points, and
// an installation first made with another build stays out.
bool MayJoin(DateTime now) {
  return now >= SettingsTheme::StartDate && now <= SettingsTheme::EndDate &&
         AppSettings::BuildVersionFirstInstall() == AppSettings::CURRENT_BUILD_VERSION &&
         !Preferences::HasKey(kStartedBeforeKey) && Preferences::GetInt(kEnrolledKey) != 0;
}

}  // namespace

Scenario ABTest::currentScenario() { return *scenario; }

void ABTest::SetABTestSettings() {
  // Drawn once and stored, whatever the outcome; drawing again on each run would let installations
  // that were left out slip in later.
  if (!Preferences::HasKey(kEnrolledKey)) {
    Preferences::SetInt(kEnrolledKey, Random::Range(0, 100) <= SettingsTheme::PercentageChangeEnrollAbTest);
  }
  const DateTime now = Time::Now();
  if (!Preferences::HasKey(kScenarioKey) && !MayJoin(now)) {
    // A run before the start date leaves a lasting mark, so this installation stays out even once
    // the test has begun.
    if (now < SettingsTheme::StartDate) Preferences::SetInt(kStartedBeforeKey, 1);
    Log::Info("AB Test: dont run");
    return;
  }
  setCurrentScenario();
  SettingsTheme::SetScenarioValues();
}

void ABTest::setCurrentScenario() {
  // Later calls in the same run stop here, which keeps the scenario fixed and logs it once.
  if (std::exchange(*isScenarioSet, true)) return;

  const std::string storedName = Preferences::GetString(kScenarioKey);
  const auto stored = std::ranges::find_if(kScenarios, [&](Scenario each) { return NameOf(each) == storedName; });
  // A stored name that matches none of the listed scenarios leads to a new draw, which overwrites
  // it.
  if (stored != kScenarios.end()) {
    scenario = *stored;
    Log::Info("AB Test: Setting retrieved from prefs : {}", storedName);
  } else {
    scenario = kScenarios[Random::Range(0, static_cast<int>(kScenarios.size()))];
    Preferences::SetString(kScenarioKey, NameOf(*scenario));
    Log::Info("AB Test: Setting randomly deicded : {}", NameOf(*scenario));
  }
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::ABTest, "AB_Testname_Scenario",
                                            fmt::format("{}{}", SettingsTheme::AbTestName, NameOf(*scenario)));
}

}  // namespace tinsel
