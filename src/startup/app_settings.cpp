/*
 * Keeps the install's counters, dates and build numbers as entries in Preferences, and does the
 * work due once in each run when the component wakes. Awake records the first start, counts the
 * session, sets up debugging, and only then compares the last run's build with this one to migrate
 * old settings. The getters read Preferences at each call; the version code alone is held in
 * memory, parsed from the version name when first needed.
 */
#include "startup/app_settings.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/kellix_io.h"
#include "foundation/vantors_debug.h"
#include "library/save_load.h"
#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "platform/storage/preferences.h"
#include "startup/day_tool.h"
#include "startup/packed_time.h"

namespace tinsel {
namespace {

constexpr char kFirstStartKey[] = "TimeFirstStartUp";
constexpr char kSessionKey[] = "SessionNr";
constexpr char kFirstBuildKey[] = "BuildVersionFirstInstall";
constexpr char kLastBuildKey[] = "BuildVersionLastSession";
constexpr char kPagesStartedKey[] = "TotalColoringPagesStarted";
constexpr char kPagesFinishedKey[] = "TotalColoringPagesFinished";

PerRun<int> versionCode;

/// A first start counts as an update from build 0.
void MigrateFrom(int lastBuild) {
  // Only an install that last ran build 67 or 68 has these flags cleared. The later conditions
  // overlap instead, so an old install passes through several: build 16 gets all but the file
  // deletion.
  if (lastBuild >= 67 && lastBuild <= 68) {
    for (const char* key : {"DailyNotificationsSet", "NewPagesNotificationsSet", "GeneralNotificationsSet"}) {
      Preferences::SetInt(key, 0);
    }
  }
  // Build 0 counts here too, so a first start stores 1, and PersistiveSettings::UsePostProcessing
  // then finds the key already set.
  if (lastBuild <= 60) Preferences::SetInt("UsePostProcessing", 1);
  if (lastBuild < 40) {
    Log::Info("App settings migration; remove all previously cached thumbnails");
    SaveLoad::RemoveAllCachedThumbnails();
  }
  if (lastBuild <= 17) Preferences::DeleteKey("UseCategories");
  if (lastBuild <= 15) {
    Log::Info("Delete files...");
    KellixIO::DeleteFiles("createdMandala", "*.jpg");
  }
}

}  // namespace

void AppSettings::Awake() {
  AppInstallDateTime();  // The first to ask records it.
  const int earlierRuns = Preferences::GetInt(kSessionKey);
  // The cap comes before the addition so that the count stays at the largest int instead of
  // overflowing.
  SetSessionNumber(std::min(earlierRuns, std::numeric_limits<int>::max() - 1) + 1);
  VantorsDebug::Initialize(IsRunningAsBeta());
  SetBuildInformationFirstInstall();
  // The old build number must be read before SetCurrentBuildVersion overwrites it, or no migration
  // step would ever apply.
  MigrateFrom(GetBuildVersionLastSession());
  SetCurrentBuildVersion();
}

int AppSettings::SessionNumber() { return Preferences::GetInt(kSessionKey, 1); }
void AppSettings::SetSessionNumber(int number) { Preferences::SetInt(kSessionKey, number); }

int AppSettings::BuildVersionFirstInstall() {
  SetBuildInformationFirstInstall();
  return Preferences::GetInt(kFirstBuildKey);
}

void AppSettings::SetBuildInformationFirstInstall() {
  if (Preferences::HasKey(kFirstBuildKey)) return;
  // On a new install DayTool takes today as the first day, so the difference is 0 and the current
  // build is recorded.
  const bool isOlderInstall = DayTool::Instance()->NumberOfDaysSinceFirstStart() > 0;
  Preferences::SetInt(kFirstBuildKey, isOlderInstall ? 1 : CURRENT_BUILD_VERSION);
}

bool AppSettings::IsRunningAsBeta() { return GetCurrentBundleVersionCode() % 2 != 0; }

int AppSettings::GetCurrentBundleVersionCode() {
  // Zero also means not parsed yet, so a version name that yields 0 is parsed again at each call.
  if (*versionCode <= 0) SetCurrentBundleVersionCode();
  return *versionCode;
}

void AppSettings::SetCurrentBundleVersionCode() {
  std::string digits = Application::Version();
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  // from_chars leaves its target alone when there are no digits or too many for an int, so the 0
  // must be set first. A version "1.8.9" becomes 189, which is odd and thus a beta.
  versionCode = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), *versionCode);
}

std::string AppSettings::TimeFirstStartUpDateFormat() { return Preferences::GetString(kFirstStartKey); }
void AppSettings::SetTimeFirstStartUpDateFormat(std::string_view packed) {
  Preferences::SetString(kFirstStartKey, packed);
}

DateTime AppSettings::AppInstallDateTime() {
  if (const auto stored = UnpackTime(TimeFirstStartUpDateFormat())) return *stored;
  const DateTime now = Time::Now();
  // The offset goes along because the packed form holds UTC ticks, while `now` is local.
  SetTimeFirstStartUpDateFormat(PackLocalTime(now, Time::UtcOffset()));
  return now;
}

std::string AppSettings::AppInstallDate() { return FormatDateTime(AppInstallDateTime(), "MM/dd/yyyy HH:mm:ss"); }

int AppSettings::TotalColoringPagesStarted() { return Preferences::GetInt(kPagesStartedKey); }
void AppSettings::SetTotalColoringPagesStarted(int count) { Preferences::SetInt(kPagesStartedKey, count); }
int AppSettings::TotalColoringPagesFinished() { return Preferences::GetInt(kPagesFinishedKey); }
void AppSettings::SetTotalColoringPagesFinished(int count) { Preferences::SetInt(kPagesFinishedKey, count); }

int AppSettings::GetBuildVersionLastSession() {
  const int build = Preferences::GetInt(kLastBuildKey);
  Log::Info("BuildVersionLastSession{}", build);
  return build;
}

void AppSettings::SetCurrentBuildVersion() { Preferences::SetInt(kLastBuildKey, CURRENT_BUILD_VERSION); }

}  // namespace tinsel
