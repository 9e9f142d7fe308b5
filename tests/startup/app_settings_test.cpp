/*
 * Checks what is remembered between runs: the session count, the first start, the last build, the
 * day count and the language. Adding the settings component again plays the part of another app
 * start, so a test seeds the preferences or files, adds the component and reads back what it left.
 * Version codes and packed times are tested apart from that fixture, with an engine of their own
 * where one is needed.
 */
#include "startup/app_settings.h"

#include "platform/text/localization.h"
#include "startup/day_tool.h"
#include "startup/language_manager.h"
#include "startup/packed_time.h"
#include "support/manager_test.h"

namespace tinsel {
namespace {

using namespace std::chrono_literals;
using AppSettingsTest = ManagerTest;

TEST_F(AppSettingsTest, CountsRunsAndKeepsTheFirstStart) {
  Add<AppSettings>();
  EXPECT_EQ(AppSettings::SessionNumber(), 1);
  EXPECT_FALSE(Log::Enabled());

  // Three days pass, yet the install date read below must still be that of the first run.
  clock.Advance(3 * 86400);
  Add<AppSettings>();
  EXPECT_EQ(AppSettings::SessionNumber(), 2);
  EXPECT_EQ(AppSettings::BuildVersionFirstInstall(), 89);
  EXPECT_EQ(AppSettings::AppInstallDate(), "12/01/2026 10:00:00");
}

TEST_F(AppSettingsTest, AnInstallWithAnEarlierFirstDayCountsAsBuildOne) {
  // A first day without a stored first build marks an install that predates the record of builds,
  // which is reported as build 1.
  Preferences::SetFloat("firstAppStartDay", 2000);
  EXPECT_EQ(AppSettings::BuildVersionFirstInstall(), 1);
}

TEST_F(AppSettingsTest, ADamagedFirstStartBecomesThePresentAndStays) {
  // The cases are no number, a number with a tail, one too large for 64 bits, and one that parses
  // but is still refused.
  for (const char* damaged : {"yesterday", "12x", "99999999999999999999", "-1"}) {
    AppSettings::SetTimeFirstStartUpDateFormat(damaged);
    const DateTime repairedAt = clock.Now();
    Add<AppSettings>();
    // The clock moves on before the date is read, so a repair made afresh at every reading would
    // be 60 seconds off.
    clock.Advance(60);
    EXPECT_EQ(AppSettings::AppInstallDateTime(), repairedAt) << damaged;
  }
}

TEST_F(AppSettingsTest, EachMigrationAppliesToItsBuildsOnly) {
  struct Case {
    int lastBuild;
    bool resetsNotifications, switchesEffectsOn, clearsThumbnails, dropsCategories, clearsMandalas;
  };
  // The rows sit around the limits: 15 still clears the mandalas and 16 does not, 16 drops the
  // categories and 18 does not. The notification reset applies to 67 and 68 but not to 61 or 89.
  for (const Case& c : {Case{0, 0, 1, 1, 1, 1},
                        {15, 0, 1, 1, 1, 1},
                        {16, 0, 1, 1, 1, 0},
                        {18, 0, 1, 1, 0, 0},
                        {40, 0, 1, 0, 0, 0},
                        {61, 0, 0, 0, 0, 0},
                        {67, 1, 0, 0, 0, 0},
                        {68, 1, 0, 0, 0, 0},
                        {89, 0, 0, 0, 0, 0},
                        {95, 0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(c.lastBuild);
    // All marks are set again in every round, because the round before has changed them.
    Preferences::SetInt("BuildVersionLastSession", c.lastBuild);
    Preferences::SetInt("DailyNotificationsSet", 1);
    Preferences::SetInt("UsePostProcessing", 0);
    Preferences::SetInt("UseCategories", 1);
    for (const char* file : {"cache/a.raw", "createdMandala/a.jpg", "createdMandala/a.png"}) folder.Put(file, "x");

    Add<AppSettings>();
    EXPECT_EQ(Preferences::GetInt("DailyNotificationsSet") == 0, c.resetsNotifications);
    EXPECT_EQ(Preferences::GetInt("UsePostProcessing") == 1, c.switchesEffectsOn);
    EXPECT_EQ(!DataFolder::Exists("cache/a.raw"), c.clearsThumbnails);
    EXPECT_EQ(!Preferences::HasKey("UseCategories"), c.dropsCategories);
    EXPECT_EQ(!DataFolder::Exists("createdMandala/a.jpg"), c.clearsMandalas);
    EXPECT_TRUE(DataFolder::Exists("createdMandala/a.png"));
    // The current build is recorded even when the last one was higher, as with 95.
    EXPECT_EQ(AppSettings::GetBuildVersionLastSession(), 89);
  }
}

TEST(VersionCode, IsOddInBetaBuilds) {
  // The digits are joined and everything else is dropped, so 1.9.13 becomes 1913. No digits give
  // 0, and so does 12345678901, which does not fit an int.
  const std::pair<const char*, int> cases[] = {
      {"1.0.0", 100}, {"1.9.13", 1913}, {"r10", 10}, {"dev", 0}, {"1.2345678901", 0}};
  for (const auto& [version, code] : cases) {
    const VirtualClock clock;
    const Engine engine(clock, {.version = version});
    EXPECT_EQ(AppSettings::GetCurrentBundleVersionCode(), code) << version;
    EXPECT_EQ(AppSettings::IsRunningAsBeta(), code == 1913) << version;
  }
}

TEST(PackedTime, HoldsUtcTicksUnderTheLocalMark) {
  // 1970 is 621355968000000000 ticks after the year 1.
  EXPECT_EQ(PackLocalTime(MakeDateTime(1970, 1, 1, 2), 2h), "-8602016068854775808");
  // The mark is the top bit of 64: 621355968000000000 - 2^63 is -8602016068854775808. The same
  // ticks without the mark give the same moment.
  EXPECT_EQ(UnpackTime("-8602016068854775808"), MakeDateTime(1970, 1, 1));
  EXPECT_EQ(UnpackTime("621355968000000000"), MakeDateTime(1970, 1, 1));
}

TEST(PackedTime, ComesBackWithTheOffsetOfItsOwnMoment) {
  const char* const zone = std::getenv("TZ");
  // The value is copied, because the pointer from getenv may not survive the setenv below.
  const std::optional<std::string> previous = zone ? std::optional<std::string>(zone) : std::nullopt;
  // The zone is one hour ahead of UTC in winter and two in summer, whatever the machine uses.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", /*overwrite=*/1);
  tzset();
  {
    const SystemClock clock;
    const Engine engine(clock, {});
    // Packed in summer, read back in winter: still the hour that the clock on the wall showed then.
    const std::string summer = PackLocalTime(MakeDateTime(2026, 7, 1, 14), 2h);
    // 14:00 in July is 12:00 UTC; with the winter offset it would come back as 13:00.
    EXPECT_EQ(UnpackTime(summer), MakeDateTime(2026, 7, 1, 14));
    EXPECT_EQ(Time::LocalOf(MakeDateTime(2026, 12, 1, 12)), MakeDateTime(2026, 12, 1, 13));
  }
  // A variable that was not set is removed again rather than left empty, and tzset makes the C
  // library take notice.
  previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
  tzset();
}

TEST_F(AppSettingsTest, TheDayCountMovesOnlyAtAResume) {
  clock.SetNow(MakeDateTime(2021, 11, 13, 12));
  DayTool& days = *DayTool::Instance();
  EXPECT_EQ(days.CurrentDay(), 2053.5f);
  clock.Advance(3 * 86400);
  EXPECT_EQ(days.NumberOfDaysSinceFirstStart(), 0);
  // Even a pause of no length ends in a resume, and that is what updates the count from 0 to 3.
  PauseFor(0);
  EXPECT_EQ(days.NumberOfDaysSinceFirstStart(), 3);
  EXPECT_EQ(Preferences::GetFloat("firstAppStartDay"), 2053.5f);
}

TEST_F(AppSettingsTest, TheLanguageStartsAsTheDevicesAndGoesRound) {
  // Both ru and the empty name show English, but the next language differs: ru goes on to nl, as
  // tr does, and the empty name goes on to pt.
  const std::array<const char*, 3> cases[] = {
      {"pt", "pt", "pt-BR"}, {"tr", "tr", "nl"}, {"ru", "en", "nl"}, {"", "en", "pt"}};
  for (const auto& [device, first, next] : cases) {
    StartDevice({.language = device});
    auto& languages = Add<LanguageManager>();
    EXPECT_EQ(Localization::CurrentLanguage().code, first);
    languages.SelectNextLanguage();
    EXPECT_EQ(Localization::CurrentLanguage().code, next);
  }
}

}  // namespace
}  // namespace tinsel
