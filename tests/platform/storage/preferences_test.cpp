#include "platform/storage/preferences.h"

#include <gmock/gmock.h>

#include "platform/storage/preference_file.h"
#include "support/damage.h"
#include "support/data_folder_test.h"
#include "support/failing_disk.h"

namespace tinsel {
namespace {

using PreferencesTest = DataFolderTest;

void SaveAndWait() {
  Preferences::Save();
  DataFolder::WaitForWrites();
}

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
  Preferences::SetInt("count", INT_MIN);
  Preferences::SetFloat("whole", 2);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("naïve \"key\"", "Noël\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Preferences::Save();
  Restart();

  EXPECT_EQ(Preferences::GetInt("count"), INT_MIN);
  EXPECT_EQ(Preferences::GetFloat("whole"), 2);
  EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("naïve \"key\""), "Noël\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgainAndNothingIsWrittenWithoutAChange) {
  FailingDisk::Install(1);
  Preferences::SetInt("count", 1);
  SaveAndWait();
  EXPECT_THAT(folder.Files(), testing::IsEmpty());
  SaveAndWait();
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 1);

  const auto disk = FailingDisk::Install(0);
  Preferences::SetInt("count", 1);
  SaveAndWait();
  EXPECT_FALSE(disk->HasFailed());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  for (const std::string& damaged : {std::string(R"({"count": 3, "cut)"), std::string(), std::string(100'000, '['),
                                     std::string(R"({"count": 99999999999})"), std::string(R"({"count": [3]})")}) {
    folder.Put("preferences.json", damaged);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_THAT(folder.Files(), testing::ElementsAre("preferences.json.damaged"));
    EXPECT_EQ(folder.Content("preferences.json.damaged"), damaged);
  }
}

TEST(PreferenceFileTest, DamageGivesValuesOrAnError) {
  const Bytes file = FormatPreferences({{"a", 12345}, {"b", 1e30f}, {"c", "Noël \xFF"}, {"d", INFINITY}});
  EXPECT_EQ(ReadDamagedCopies(file, ParsePreferences), 1);  // Without the last line's end.
}

}  // namespace
}  // namespace tinsel
