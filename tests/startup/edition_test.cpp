/*
 * Checks the file that describes an edition and the tables built into the app. Malformed files go
 * through the parser, and the text of the error is examined; a valid one is put in the
 * configuration folder to see which settings follow from its package name. The last test compares
 * the stamp and pattern tables with the pictures among the resources.
 */
#include "startup/edition.h"

#include "startup/persistive_settings.h"
#include "startup/settings_theme.h"
#include "support/edition_file.h"
#include "support/manager_test.h"

namespace tinsel {
namespace {

using EditionTest = ManagerTest;

TEST_F(EditionTest, AMalformedFileIsRefusedInOneLineThatNamesTheFault) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"a\":", "not valid JSON"},
      {"[]", "JSON object"},
      {"{}", "packageName"},
      {EditionWith(R"({"termsPage": 7})"), "termsPage"},
      {EditionWith(R"({"packageName": "../up"})"), "packageName"},
      {EditionWith(R"({"adUnits": {"banner": false}})"), "banner"},
      {EditionWith(R"({"otherApps": ["org.example.reef"]})"), "otherApps"},
      {EditionWith(R"({"ourApps": [1]})"), "ourApps"},
      {EditionWith(R"({"storePage": "market://details"})"), "storePage"},
      {EditionWith(R"({"storelink": "https://get.example.org/x"})"), "unknown key \"storelink\""},
      {EditionWith(R"({"adUnits": {"baner": "strip"}})"), "unknown key \"baner\" in adUnits"},
      {EditionWith(R"({"adPartners": {"consent": "x"}})"), "unknown key \"consent\" in adPartners"},
      {EditionWith(R"({"otherApps": [{"packageName": "org.example.reef", "text": "x"}]})"),
       "unknown key \"text\" in otherApps[0]"},
      {EditionWith(R"({"otherApps": [{"packageName": "org.example.reef"}, {"packageName": "org.example.orbit"},
                                      {"packageName": "org.example.sky", "nmae": "Sky"}]})"),
       "unknown key \"nmae\" in otherApps[2]"},
  };
  // The message must stay on one line even for the first case, whose input has a line break in it.
  // Positions in a list count from 0, so the third app is otherApps[2].
  for (const auto& [file, fault] : cases) {
    using namespace testing;
    EXPECT_THAT([&] { Edition::Parse(AsBytes(file)); },
                ThrowsMessage<FormatError>(AllOf(StartsWith("edition.json "), HasSubstr(fault), Not(HasSubstr("\n")))));
  }
}

TEST_F(EditionTest, TheMandalaEditionAlwaysHasTheDesignButton) {
  config.Put("edition.json", EditionWith(R"({"packageName": "org.example.mandala"})"));
  // The stored 0 would turn the button off; the package name has to win over it.
  Preferences::SetInt("UseDesignButtonOnIndex", 0);
  EXPECT_TRUE(PersistiveSettings::UseDesignButtonOnIndex());
  EXPECT_EQ(SettingsTheme::PrivacyPolicyLink(),
            "https://www.example.org/privacypolicy.php?utm_source=org.example.mandala");
}

TEST_F(EditionTest, EveryStampAndPatternInTheTablesHasItsPicture) {
  std::set<std::string> stamps;
  for (const std::string& sheet : SettingsTheme::StampSheetScenarios().at(1)) {
    // Resource paths are cut down to the name after the last slash, because the sequences list
    // bare names.
    for (const std::string& path : Resources::List("Stampsheet/Theme/" + sheet))
      stamps.insert(path.substr(path.rfind('/') + 1));
  }
  for (const auto& [scenario, names] : SettingsTheme::IndividualStampSequenceScenarios()) {
    EXPECT_THAT(stamps, testing::IsSupersetOf(names)) << scenario;
  }
  for (const auto& patterns : SettingsTheme::FillPatterns()) {
    // The first pattern of each list is left out of the check. Taking the rest this way needs a
    // list with at least one entry, as subspan(1) is undefined on an empty one.
    for (const auto& pattern : std::span(patterns).subspan(1)) {
      EXPECT_TRUE(Resources::Exists(fmt::format("Patterns/{}", NameOf(pattern.patternType))))
          << NameOf(pattern.patternType);
    }
  }
}

}  // namespace
}  // namespace tinsel
