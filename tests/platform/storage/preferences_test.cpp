/*
 * Checks how settings survive restarts, failed saves and files that are damaged or can't be read.
 * A save keeps the last good file as preferences.previous.json, and a run that finds
 * preferences.json damaged starts from that copy, or from defaults when both are bad. Damage and
 * unreadability are kept apart: a damaged file is set aside and replaced, while one that can't be
 * read now blocks saving for the run. The files are read at the first question about a value and
 * not when the folder is opened, which is why tests can swap the disk or empty the log in between.
 */
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>

#include "platform/storage/preference_file.h"
#include "support/damage.h"
#include "support/data_folder_test.h"
#include "support/failing_disk.h"

namespace tinsel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PreferencesTest = DataFolderTest;

// A save is finished in the background, so the files, and whether it failed, are settled only
// after the wait.
void SaveAndWait() {
  Preferences::Save();
  DataFolder::WaitForWrites();
}

// Restart follows Save without a wait, so the end of the run has to finish the write.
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
  // The value 2 was stored as a float and must come back as one. Asked for as an int it gives the
  // fallback, so the file has to tell a whole float from an int.
  EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("naïve \"key\""), "Noël\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgainAndNothingIsWrittenWithoutAChange) {
  FailingDisk::Install(1);
  Preferences::SetInt("count", 1);
  SaveAndWait();
  // Not even a temporary file stays behind from the failed save.
  EXPECT_THAT(folder.Files(), testing::IsEmpty());
  // Nothing was set since the failure, so this save writes only because the earlier change still
  // counts as unsaved.
  SaveAndWait();
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 1);

  // This disk fails at its first step, so it would show if the save touched it. Setting the value
  // that is already stored is no change.
  const auto disk = FailingDisk::Install(0);
  Preferences::SetInt("count", 1);
  SaveAndWait();
  EXPECT_FALSE(disk->HasFailed());
}

// A file is taken whole or not at all: in the cut one, "count": 3 could still be made out, but the
// fallback -1 is given. Well-formed JSON is damaged too when a value is of no stored kind, such as
// a list or a number beyond the range of int.
TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  for (const std::string& damaged : {std::string(R"({"count": 3, "cut)"), std::string(), std::string(100'000, '['),
                                     std::string(R"({"count": 99999999999})"), std::string(R"({"count": [3]})")}) {
    std::filesystem::remove(folder.Path() / "preferences.json.damaged");  // An earlier one would be kept beside.
    folder.Put("preferences.json", damaged);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_THAT(folder.Files(), testing::ElementsAre("preferences.json.damaged"));
    EXPECT_EQ(folder.Content("preferences.json.damaged"), damaged);
  }
}

TEST_F(PreferencesTest, ADamagedOrOversizedFileGivesWayToTheCopyBeforeItsLastChange) {
  // Changes the lowest bit of the first byte, which makes a leading '{' a 'z'.
  const auto flipped = [](std::string file) { return file.replace(0, 1, 1, char(file[0] ^ 1)); };
  const auto cutShort = [](std::string file) { return file.substr(0, file.size() / 2); };
  const auto empty = [](std::string) { return std::string(); };
  const auto garbage = [](std::string file) { return std::string(file.size(), '\xB7'); };
  // Well-formed JSON, so that only its size, over the bound of 8 MB, can be the reason to refuse
  // it.
  const auto oversized = [](std::string) { return R"({"count": 1, "x": ")" + std::string(9 << 20, 'x') + "\"}"; };
  const struct {
    const char* damage;
    std::function<std::string(std::string)> inflict;
    // Only the last row sets this; there the older copy is garbage as well.
    bool isPreviousDamaged = false;
  } cases[] = {{"flipped byte", flipped}, {"cut short", cutShort},  {"empty", empty},
               {"garbage", garbage},      {"oversized", oversized}, {"both copies", garbage, true}};

  for (const auto& [damage, inflict, isPreviousDamaged] : cases) {
    SCOPED_TRACE(damage);
    std::filesystem::remove_all(folder.Path() / "preferences.json.damaged");
    Preferences::SetInt("PrivacyPolicyAccepted", 1);
    Preferences::SetString("grid-colorhystory2020", "FF0000FF");
    Preferences::SetString("DeletedColoringPages", ";mandala_1");
    Preferences::SetInt("count", 1);
    SaveAndWait();
    // The second save moves the file with count 1 to preferences.previous.json, so the two copies
    // differ and the count shows which one a run started from.
    Preferences::SetInt("count", 2);
    SaveAndWait();
    const std::string previous = folder.Content("preferences.previous.json");
    const std::string damaged = inflict(folder.Content("preferences.json"));
    folder.Put("preferences.json", damaged);
    if (isPreviousDamaged) folder.Put("preferences.previous.json", garbage(previous));
    Restart();
    // Drops the lines of the restart, so that those taken below come from reading the settings.
    log.Take();

    // What the user sees: the privacy question is not back, the colours are there, and deleted designs stay deleted.
    EXPECT_EQ(Preferences::HasKey("PrivacyPolicyAccepted"), !isPreviousDamaged);
    EXPECT_EQ(Preferences::GetString("grid-colorhystory2020"), isPreviousDamaged ? "" : "FF0000FF");
    EXPECT_EQ(Preferences::GetString("DeletedColoringPages"), isPreviousDamaged ? "" : ";mandala_1");
    EXPECT_EQ(Preferences::GetInt("count"), isPreviousDamaged ? 0 : 1);
    const std::vector<std::string> lines = log.Take();
    EXPECT_THAT(lines,
                testing::IsSupersetOf({HasSubstr("is kept as preferences.json.damaged"),
                                       HasSubstr(isPreviousDamaged ? "starting on defaults" : "starting from")}));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("can't be read now"))));
    // Only the current file is set aside; the older copy keeps its name even when it is garbage.
    EXPECT_THAT(folder.Files(), ElementsAre("preferences.json.damaged", "preferences.previous.json"));
    EXPECT_EQ(folder.Content("preferences.json.damaged"), damaged);

    Preferences::SetInt("count", 3);
    SaveAndWait();
    // The damaged file is out of the way, so there is no current file to become the older copy,
    // and this save leaves the older one as it is.
    EXPECT_EQ(folder.Content("preferences.previous.json"), isPreviousDamaged ? garbage(previous) : previous);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_THAT(log.Take(), IsEmpty());
    // Otherwise the values of this case would carry over into the next.
    Preferences::DeleteAll();
  }
}

TEST_F(PreferencesTest, AnythingButAFileInThePlaceOfEitherCopyIsSetAsideAndStopsNoSave) {
  TemporaryFolder elsewhere;
  elsewhere.Put("settings.json", R"({"count": 7})");
  std::filesystem::create_symlink(elsewhere.Path() / "settings.json", folder.Path() / "preferences.json");
  std::filesystem::create_directory(folder.Path() / "preferences.previous.json");
  Restart();
  // The link is not followed, or the count would be 7.
  EXPECT_EQ(Preferences::GetInt("count"), 0);
  // Two saves, because only the second has a current file to move to the older name, where the
  // directory stood.
  for (int count = 1; count <= 2; ++count) {
    Preferences::SetInt("count", count);
    SaveAndWait();
  }
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 2);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "preferences.json.stray"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "preferences.previous.json.stray"));
  EXPECT_EQ(elsewhere.Content("settings.json"), R"({"count": 7})");
}

// A failed read says nothing about the content, so the run works with what it could get and writes
// neither file. Otherwise a passing fault would replace good settings with defaults.
TEST_F(PreferencesTest, FilesThatCantBeReadNowAreKeptAndNotWrittenOverInThatRun) {
  Preferences::SetInt("PrivacyPolicyAccepted", 1);
  Preferences::SetInt("count", 1);
  SaveAndWait();
  Preferences::SetInt("count", 2);
  SaveAndWait();
  const std::string file = folder.Content("preferences.json"), previous = folder.Content("preferences.previous.json");
  const struct {
    const char* name;
    FailingDisk::Fault fault;
    FailingDisk::Steps steps;
    // Says which files the fault meets: "preferences" covers both copies, "preferences.json" only
    // the current one, so that case can start from the older copy with count 1.
    std::vector<std::string> files;
    /// What the run starts from.
    int count;
  } cases[] = {
      {"EIO on reading both", FailingDisk::Fault::InputOutput, FailingDisk::Steps::Reads, {"preferences"}, 0},
      {"EACCES on reading both", FailingDisk::Fault::Refused, FailingDisk::Steps::Reads, {"preferences"}, 0},
      {"EIO on looking at both", FailingDisk::Fault::InputOutput, FailingDisk::Steps::Looks, {"preferences"}, 0},
      {"a short read of the file", FailingDisk::Fault::ShortRead, FailingDisk::Steps::Reads, {"preferences.json"}, 1},
  };
  for (const auto& [name, fault, steps, files, count] : cases) {
    SCOPED_TRACE(name);
    EndRun();
    DataFolder::Open(folder.Path());
    // Installed after the folder is open and before GetInt, the first call that reads the
    // settings.
    FailingDisk::Install(0, FailingDisk::kForGood, fault, steps, files);
    EXPECT_EQ(Preferences::GetInt("count"), count);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("can't be read now; this run starts from")));
    Preferences::SetChoice("PrivacyPolicyAccepted", 1);
    Preferences::SetInt("count", 9);
    // The fault is set for reads or looks and not for changes, so it is the settings' own rule
    // that keeps this save from the files.
    SaveAndWait();
    DataFolder::UseDisk(std::make_shared<Disk>());
    EXPECT_THAT(folder.Files(), ElementsAre("preferences.json", "preferences.previous.json"));
    EXPECT_EQ(folder.Content("preferences.json"), file);
    EXPECT_EQ(folder.Content("preferences.previous.json"), previous);
  }
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 2);
}

// The string of 9 MB would make a file over the 8 MB that a start accepts, and the next run would
// set it aside. The save is refused as a whole, so the file with count 1 stays and still reads.
TEST_F(PreferencesTest, ASaveThatTheBoundStopsIsToldInALine) {
  Preferences::SetInt("count", 1);
  SaveAndWait();
  Preferences::SetString("huge", std::string(9 << 20, 'x'));
  SaveAndWait();
  EXPECT_THAT(log.Take(), Contains(HasSubstr("Preferences: not saved: the settings take")));
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST(PreferenceFileTest, DamageGivesValuesOrAnError) {
  // Takes in values that JSON has no plain form for: a byte that is not UTF-8, and infinity.
  const Bytes file = FormatPreferences({{"a", 12345}, {"b", 1e30f}, {"c", "Noël \xFF"}, {"d", INFINITY}});
  EXPECT_EQ(ReadDamagedCopies(file, ParsePreferences), 1);  // Without the last line's end.
}

}  // namespace
}  // namespace tinsel
