/*
 * Follows remote values from a JSON file to the settings the app reads, across a start and later
 * changes of focus. Values kept from an earlier run are loaded first and fresh ones are laid over
 * them; whatever cannot be used is left out and named in the log. Further tests cover the parser
 * alone, the bounds on numbers, the values of beta builds, the switches that freeze at their first
 * reading, and the choice of who joins an A/B test.
 */
#include "startup/remote_settings.h"

#include "desktop/engagement/file_remote_config.h"
#include "desktop/engagement/remote_config_file.h"
#include "startup/ab_test.h"
#include "startup/app_settings.h"
#include "startup/persistive_settings.h"
#include "support/log_capture.h"
#include "support/manager_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteSettingsTest : public ManagerTest {
 protected:
  using ManagerTest::ManagerTest;

  // The order matters: the file must be there before the service that reads it, and the listener
  // before the component, or the first load would go unrecorded.
  void Start(std::string_view file) {
    config.Put("remote_config.json", file);
    ProvideFake<RemoteConfigService, FileRemoteConfig>();
    RemoteSettings::OnRemoteSettingsRetrieved.Add([this](bool cached) { loads.push_back(cached); });
    Add<RemoteSettings>();
    StartAnalytics();
    Step(3);
  }

  // Regaining the focus is what makes the app fetch again, so the file is replaced before that.
  void Refocus(std::string_view file) {
    config.Put("remote_config.json", file);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Step(3);
  }

  // This refers to the live settings and shows later loads without being fetched again. A test
  // that needs the values of one moment has to copy them.
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  // One entry for each load reported: true for values kept from an earlier run, false for freshly
  // fetched ones.
  std::vector<bool> loads;
};

TEST_F(RemoteSettingsTest, TheFirstFetchOverridesItsKeysAndIsReportedOnce) {
  // Start_Delay is not start_delay, so its 9 must not arrive; the comparison with the defaults
  // below would show it.
  Start(R"({"max_zoomfactor": 4, "PaletteDefault": "Sea", "save_as_raw": false, "Start_Delay": 9, "unknown": 1})");
  RemoteDefinitions expected;
  expected.max_zoomfactor = 4;
  expected.PaletteDefault = "Sea";
  expected.save_as_raw = false;
  EXPECT_EQ(settings, expected);
  EXPECT_THAT(loads, ElementsAre(false));
  EXPECT_THAT(analytics.Take(), ElementsAre("FirstFirebaseConfigFetched Success=Yes"));

  Refocus(R"({"max_zoomfactor": 5})");
  EXPECT_EQ(settings.max_zoomfactor, 4) << "focus during the start fetches nothing";
  // These frames take the app past its start, after which a return of the focus does fetch.
  Step(100);
  Refocus(R"({"max_zoomfactor": 5})");
  EXPECT_EQ(settings.max_zoomfactor, 5);
  // The second file does not mention this key, so the value from the first one stays.
  EXPECT_EQ(settings.PaletteDefault, "Sea");
  EXPECT_THAT(analytics.Take(), IsEmpty());
}

TEST_F(RemoteSettingsTest, ALaterRunLoadsWhatWasKeptAndThenWhatIsFresh) {
  // With the first fetch already on record, the kept file is loaded before the fresh one.
  Preferences::SetInt("FirstFirebaseConfigFetched", 1);
  folder.Put("remote_config.active.json", R"({"start_delay": 7, "start_freq": 7})");
  Start(R"({"start_freq": 8})");
  EXPECT_THAT(loads, ElementsAre(true, false));
  // start_delay stands in the kept file alone and survives, while the fresh 8 replaces the kept 7
  // for start_freq.
  EXPECT_EQ(settings.start_delay, 7);
  EXPECT_EQ(settings.start_freq, 8);
}

TEST_F(RemoteSettingsTest, BadFilesAndWrongTypesLeaveTheLastGoodValues) {
  Start(R"({"max_zoomfactor": 4, "UseProgressBar": true, "PaletteDefault": "Sea"})");
  // A copy, since the reference would change along with the settings it is compared with.
  const RemoteDefinitions good = settings;
  Step(100);
  // Among them are a number too large for a double, a byte that is not valid UTF-8, and an object
  // without keys. None of them counts as a load, so the one from the start stays alone.
  for (const char* bad :
       {"", "{", "[1]", "7", R"({"max_zoomfactor": 1e999})", "{\"PaletteDefault\": \"\xff\"}", "{}"}) {
    Refocus(bad);
    EXPECT_EQ(loads.size(), 1u) << bad;
  }
  // This file is valid JSON, but every value has the wrong type or, like 9223372036854775808, is
  // one more than a signed 64-bit number can hold.
  Refocus(R"({"max_zoomfactor": "9", "UseProgressBar": 0, "PaletteDefault": null, "start_delay": 1.5,
              "start_freq": 9223372036854775808, "popup_at_start": ["Review"]})");
  EXPECT_EQ(settings, good);
}

TEST_F(RemoteSettingsTest, AFileLargerThanAnyRemoteConfigurationIsNeitherReadNorKept) {
  LogCapture log;
  Preferences::SetInt("FirstFirebaseConfigFetched", 1);
  // Two megabytes of blanks are legal before the closing brace, so size is the one reason to
  // refuse these files.
  const std::string padding(2 << 20, ' ');
  const std::string kept = R"({"start_delay": 7)" + padding + "}";
  folder.Put("remote_config.active.json", kept);
  Start(R"({"max_zoomfactor": 4)" + padding + "}");

  const RemoteDefinitions defaults;
  EXPECT_EQ(settings.start_delay, defaults.start_delay);
  EXPECT_EQ(settings.max_zoomfactor, defaults.max_zoomfactor);
  EXPECT_TRUE(settings.UseProgressBar) << "as the shipped file says";
  // The folder is looked at after the pending writes are done; otherwise the files might not be
  // there yet.
  DataFolder::WaitForWrites();
  // The oversized file is set aside unchanged, and a small new one takes its place.
  EXPECT_EQ(folder.Content("remote_config.active.json.damaged"), kept);
  EXPECT_LT(folder.Content("remote_config.active.json").size(), 1000u);
  EXPECT_THAT(log.Take(), testing::IsSupersetOf({HasSubstr("remote_config.active.json is larger than 1 MB"),
                                                 HasSubstr("remote_config.json is larger than 1 MB")}));
}

TEST_F(RemoteSettingsTest, EachValueLeftOutAndEachUnknownKeyIsNamedInOneLine) {
  LogCapture log;
  // Takes the captured lines out of the log and keeps those about the remote file, so a second
  // call reports just what was added since.
  const auto told = [&] {
    std::vector<std::string> lines;
    for (std::string& line : log.Take()) {
      if (line.starts_with("remote_config.json")) lines.push_back(std::move(line));
    }
    return lines;
  };
  // popup_at_app_close is not at fault: names, none and numbers are all known words. The blank
  // after UI2020 does make that value unknown, as it is compared whole.
  const std::string slips = R"({"max_zoomfactor": "9", "PaletteDefault": null, "popup_at_start": ["Review"],
                                "start_delay": 1.5, "save_as_raw": {}, "UseProgressBar": true, "max_zoomFactor": 4,
                                "start_freq": 9223372036854775808, "min_memory_for_review": -99999999999999999999,
                                "ui_version_for_coloring": "UI2020 ", "popup_at_back_to_index": "Review, Reveiw",
                                "popup_at_app_close": "OtherApps,none,4", "unknown": null})";
  Start(slips);
  // Names come in byte order, which puts the capital P of PaletteDefault before the small letters.
  EXPECT_THAT(told(), ElementsAre(R"(remote_config.json: left out "PaletteDefault" (null), )"
                                  R"("max_zoomfactor" (a text, not a whole number), )"
                                  R"("min_memory_for_review" (a whole number too large to hold), )"
                                  R"("popup_at_start" (a list), )"
                                  R"("save_as_raw" (an object), "start_delay" (a number with a fraction, not a whole )"
                                  R"(number), "start_freq" (a whole number too large to hold), )"
                                  R"("ui_version_for_coloring" ("UI2020 ", not one of UI2020, UI2021); )"
                                  R"(unknown word "Reveiw" in "popup_at_back_to_index"; )"
                                  R"(unknown keys "max_zoomFactor", "unknown")"));
  EXPECT_TRUE(settings.UseProgressBar);
  EXPECT_EQ(settings.popup_at_back_to_index, "Review, Reveiw") << "its words that are known stand";
  EXPECT_EQ(PersistiveSettings::UI_VersionForColoring(), "UI2021") << "what is frozen is one of its words";

  Step(100);
  Refocus(slips);
  EXPECT_THAT(told(), IsEmpty()) << "the same file again";
  // A changed file is told about again, and just for what is wrong in it now.
  Refocus(R"({"max_zoomfactor": 4, "Max_zoomfactor": 4})");
  EXPECT_THAT(told(), ElementsAre(R"(remote_config.json: unknown key "Max_zoomfactor")"));
  Refocus(R"({"max_zoomfactor": 5})");
  EXPECT_THAT(told(), IsEmpty());
  EXPECT_EQ(settings.max_zoomfactor, 5);
}

TEST(RemoteConfigFile, SurvivesDeepNesting) {
  // 200,000 open brackets would exhaust the stack of a parser that calls itself for each level.
  // The list is left out and b still arrives.
  const std::string deep = R"({"b": true, "a": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  EXPECT_EQ(ParseRemoteConfig(AsBytes(deep)), (RemoteValues{{"b", true}}));
}

TEST_F(RemoteSettingsTest, TheCombinedScenarioSetsSevenKeys) {
  // Three numbers and four switches are expected. TRUE counts as true in any case, -3 counts as 3,
  // and 1.5, x or a number too large gives 0.
  const std::pair<const char*, const char*> cases[] = {{"2,1,1,false,TRUE, no ,x", "2 1 1 0100"},
                                                       {"-3,1.5,x,true,false,true,false", "3 0 0 1010"},
                                                       {"99999999999999999999,,3,,,,true", "0 0 3 0001"},
                                                       {"1,1,1,true,true,true", "9 0 0 0000"},
                                                       {"1,1,1,true,true,true,true,", "9 0 0 0000"}};
  for (const auto& [text, expected] : cases) {
    RemoteDefinitions d;
    // The 9 shows whether the text was applied: with six parts, or with eight because of a
    // trailing comma, it stays.
    d.categorySequenceScenario = 9;
    d.combinedCategoryScenarios = text;
    d.ActivateCombinedScenarioSettings();
    EXPECT_EQ(
        fmt::format("{} {} {} {:d}{:d}{:d}{:d}", d.categorySequenceScenario, d.coloringPagesInCatetorySequenceScenario,
                    d.popularCategory_scenario, d.disable_PopularCategory, d.disable_DailyPagesCategory,
                    d.disable_NewCategory, d.disable_AllCategory),
        expected);
  }
}

TEST(RemoteDefinitions, ANumberThatWouldBreakWhatItGovernsIsHeldWithinItsBounds) {
  // Values are held between 2 and 20, and a value out of range still counts as loaded.
  const std::pair<std::int64_t, std::int64_t> zoomCases[] = {
      {0, 2}, {-5, 2}, {1, 2}, {2, 2}, {7, 7}, {20, 20}, {5'000'000'000, 20}};
  for (const auto& [remote, held] : zoomCases) {
    RemoteDefinitions d;
    EXPECT_TRUE(d.Load({{"max_zoomfactor", remote}}));
    EXPECT_EQ(d.max_zoomfactor, held) << remote;
  }
}

class BetaRemoteSettingsTest : public RemoteSettingsTest {
 protected:
  // The digits of 1.0.1 make 101, which is odd and so means a beta build.
  BetaRemoteSettingsTest() : RemoteSettingsTest({.version = "1.0.1"}) {}
};

TEST_F(BetaRemoteSettingsTest, BetaValuesFollowEveryLoad) {
  EXPECT_EQ(settings.seconds_between_interstitials, 30);
  Start(R"({"seconds_between_interstitials": 5, "max_zoomfactor": 4})");
  // The beta value of 60 wins over the 5 in the file, while max_zoomfactor keeps what the file
  // says.
  EXPECT_EQ(settings.seconds_between_interstitials, 60);
  EXPECT_EQ(settings.max_zoomfactor, 4);
}

TEST_F(RemoteSettingsTest, SwitchesFreezeAtTheirFirstReading) {
  // This reading comes before the fetch and fixes the switch at true, so the false in the file
  // arrives too late.
  EXPECT_TRUE(PersistiveSettings::UseMysteryButtonOnIndex());
  // A stored 5 is neither 0 nor 1 and reads as off.
  Preferences::SetInt("UseBlankButtonOnIndex", 5);
  Start(R"({"use_mystery_button_on_index": false, "ui_version_for_coloring": "UI2020"})");
  EXPECT_TRUE(PersistiveSettings::UseMysteryButtonOnIndex());
  EXPECT_FALSE(PersistiveSettings::UseBlankButtonOnIndex());
  EXPECT_EQ(PersistiveSettings::UI_VersionForColoring(), "UI2020");
  RemoteSettings::Settings().ui_version_for_coloring = "UI2021";
  EXPECT_EQ(PersistiveSettings::UI_VersionForColoring(), "UI2020");
}

TEST_F(RemoteSettingsTest, OnlyAnInstallFromWithinTheWindowJoinsTheAbTest) {
  // Plays one start at noon on each given day of a fresh install and tells whether a scenario was
  // stored.
  const auto joins = [this](std::initializer_list<unsigned> daysOfNovember, int firstBuild = 89) {
    Preferences::DeleteAll();
    Preferences::SetInt("BuildVersionFirstInstall", firstBuild);
    for (unsigned day : daysOfNovember) {
      clock.SetNow(MakeDateTime(2021, 11, day, 12));
      ABTest::SetABTestSettings();
    }
    return Preferences::HasKey("AB_Scenario_UI_Version");
  };
  EXPECT_FALSE(joins({23}));
  // The 15th lies within the window, but the first start on the 12th does not, and the first one
  // decides.
  EXPECT_FALSE(joins({12, 15}));
  EXPECT_FALSE(joins({15}, 1));
  EXPECT_TRUE(joins({15}));
}

TEST_F(RemoteSettingsTest, AStoredScenarioIsReportedOnceARun) {
  Preferences::SetString("AB_Scenario_UI_Version", "UI2021");
  StartAnalytics();
  ABTest::SetABTestSettings();
  ABTest::SetABTestSettings();
  // Two calls give one event, whose value joins the test name UI_Version and the scenario UI2021
  // without a separator.
  EXPECT_THAT(analytics.Take(), ElementsAre("ABTest AB_Testname_Scenario=UI_VersionUI2021"));
}

}  // namespace
}  // namespace tinsel
