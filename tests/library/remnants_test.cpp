#include <algorithm>

#include "library/save_load.h"
#include "screens/popup_manager.h"
#include "support/failing_disk.h"
#include "support/log_capture.h"
#include "support/saving_test.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

using Fault = FailingDisk::Fault;
using Steps = FailingDisk::Steps;

class RemnantsTest : public SavingTest {
 protected:
  RemnantsTest() { options.engine.screen = {540, 960}; }
};

/// Older builds deleted a work file by file, the fill layer first and the record last, so that a kill in between left
/// the rest. Only what proves to be such a remnant goes at the start; anything else of the user's stays as it was.
TEST_F(RemnantsTest, WhatADeletionCutShortLeftGoesAtTheStartAndAnythingElseStaysAsItWas) {
  Start();
  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  const std::string work = GoHome();
  OpenBlankSheet(*driver);
  DragOnCanvas({{100, 200}, {400, 200}});
  const std::string sheet = GoHome();
  ASSERT_EQ(FilesOf(work), (std::vector<std::string>{"_clean.raw", "_data.zip", "_share.raw"}));
  const auto contentOf = [&](const std::string& path) {
    std::map<std::string, std::string> content;
    for (const std::string& ending : FilesOf(path)) content[ending] = data.Content(path + ending);
    return content;
  };
  const std::map<std::string, std::map<std::string, std::string>> sound{{work, contentOf(work)},
                                                                        {sheet, contentOf(sheet)}};

  constexpr char kSound[] = "sound", kFolder[] = "a folder";
  const struct {
    const char* shape;
    const std::string& of;
    /// Each file of the work, by its ending, and what it holds: the saved file's content, a folder, or the bytes given.
    std::map<std::string, std::string> files;
    bool stays;
    /// Every step of that kind on a path with that piece fails.
    std::optional<std::pair<Steps, std::string>> fault = {};
  } cases[] = {
      {"the record alone", work, {{"_data.zip", kSound}}, false},
      // A composite shows the work, and a finished picture that lost its fill layer otherwise keeps its effects there.
      {"the record and the composite", work, {{"_data.zip", kSound}, {"_share.raw", kSound}}, true},
      {"a blank sheet's record alone", sheet, {{"_data.zip", kSound}}, false},
      {"a record that does not read", work, {{"_data.zip", "garbage"}}, false},
      {"the record and a composite that does not read", work, {{"_data.zip", kSound}, {"_share.raw", "garbage"}}, true},
      {"the record and a composite of the other form",
       work,
       {{"_data.zip", kSound}, {"_share.jpg", "\xFF\xD8\xFFx"}},
       true},
      {"the whole work", work, {{"_clean.raw", kSound}, {"_data.zip", kSound}, {"_share.raw", kSound}}, true},
      // A work without a record was never saved by a build that deletes the record last.
      {"the composite alone", work, {{"_share.raw", kSound}}, true},
      // Older saves, of which the order is not known.
      {"the record and older stamps", work, {{"_data.zip", kSound}, {".xml", "<x/>"}}, true},
      {"the record and older texts", work, {{"_data.zip", kSound}, {"_text.xml", "<x/>"}}, true},
      {"the record, the composite and an older one",
       work,
       {{"_data.zip", kSound}, {"_share.raw", kSound}, {"_share.png", "x"}},
       true},
      {"the record and an older thumbnail", work, {{"_data.zip", kSound}, {"_thumb.jpg", "x"}}, true},
      // Set aside, rather than deleted.
      {"the record, the composite and a fill layer set aside",
       work,
       {{"_data.zip", kSound}, {"_share.raw", kSound}, {"_clean.raw.damaged", kSound}},
       true},
      {"the record and a composite set aside twice",
       work,
       {{"_data.zip", kSound}, {"_share.raw.damaged2", kSound}},
       true},
      {"the record and a folder set aside in the place of the fill layer",
       work,
       {{"_data.zip", kSound}, {"_clean.raw.stray", kFolder}},
       true},
      {"the record and a folder in the place of the fill layer",
       work,
       {{"_data.zip", kSound}, {"_clean.raw", kFolder}},
       true},
      {"a folder in the place of the record", work, {{"_data.zip", kFolder}, {"_share.raw", kSound}}, true},
      // What can't be looked at now may be there.
      {"the record, where the fill layer can't be looked at",
       work,
       {{"_data.zip", kSound}},
       true,
       std::pair{Steps::Looks, std::string("_clean")}},
      {"the record, where the folder can't be listed",
       work,
       {{"_data.zip", kSound}},
       true,
       std::pair{Steps::Listings, std::string("/")}},
      {"the record, which can't be read",
       work,
       {{"_data.zip", kSound}},
       true,
       std::pair{Steps::Reads, std::string("_data.zip")}},
  };
  for (const auto& [shape, of, files, stays, fault] : cases) {
    SCOPED_TRACE(shape);
    const std::string& path = of;
    for (const std::string& file : data.Files()) {
      if (file.starts_with(path)) fs::remove(data.Path() / file);
    }
    fs::remove_all(data.Path() / (path + "_clean.raw"));
    fs::remove_all(data.Path() / (path + "_clean.raw.stray"));
    fs::remove_all(data.Path() / (path + "_data.zip"));
    for (const auto& [ending, content] : files) {
      if (content == kFolder) {
        fs::create_directory(data.Path() / (path + ending));
      } else {
        data.Put(path + ending,
                 content == kSound ? sound.at(path).at(ending.substr(0, ending.find(".damaged"))) : content);
      }
    }
    std::vector<std::string> before = FilesOf(path);
    LogCapture log;
    if (fault) {
      driver->Options().disk = std::make_shared<FailingDisk>(0, FailingDisk::kForGood, Fault::InputOutput, fault->first,
                                                             std::vector{fault->second});
    }
    Restart();
    driver->Options().disk = nullptr;
    DataFolder::UseDisk(std::make_shared<Disk>());
    DataFolder::WaitForWrites();

    const std::vector<std::string> lines = log.Take();
    const auto tells = [&](std::string_view words) {
      return std::ranges::count_if(lines, [&](const std::string& line) {
        return line.find(path) != std::string::npos && line.find(words) != std::string::npos;
      });
    };
    const bool isListed = std::ranges::any_of(SaveLoad::GETSavedDrawingFileNames(),
                                              [&](const auto& listed) { return listed.first.starts_with(path); });
    if (stays) {
      EXPECT_EQ(FilesOf(path), before);
      for (const auto& [ending, content] : files) {
        if (content != kFolder) {
          EXPECT_EQ(data.Content(path + ending),
                    content == kSound ? sound.at(path).at(ending.substr(0, ending.find(".damaged"))) : content)
              << ending;
        }
      }
      EXPECT_EQ(tells("is deleted"), 0);
      if (fault && fault->first == Steps::Listings) {
        EXPECT_TRUE(std::ranges::any_of(
            lines, [](const std::string& line) { return line.find("can't be listed now") != std::string::npos; }));
      } else if (!files.contains("_clean.raw") || files.at("_clean.raw") == kFolder) {
        EXPECT_EQ(tells("is left as it is"), 1) << testing::PrintToString(lines);
      }
    } else {
      EXPECT_THAT(FilesOf(path), testing::IsEmpty());
      EXPECT_FALSE(isListed);
      EXPECT_EQ(tells("is deleted: it is what a deletion that was cut short left of it"), 1)
          << testing::PrintToString(lines);
    }
  }
}

/// Older stamps beside what is left of a work stay where they are when it is opened: moved into a record, they would
/// leave the shape of what a deletion left, which the next start deletes.
TEST_F(RemnantsTest, OpeningWhatIsLeftOfAnOlderWorkMovesNoStampsIntoARecord) {
  Start();
  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  const std::string work = GoHome();
  fs::remove(data.Path() / (work + "_clean.raw"));
  fs::remove(data.Path() / (work + "_data.zip"));
  fs::copy_file("fixtures/records/stamps.xml", data.Path() / (work + ".xml"));
  const std::vector<std::string> left{".xml", "_share.raw"};
  Restart();
  OpenWork(work);
  PopupManager::Instance()->CloseAllPopups();  // Part of it could not be read.
  driver->Wait(0.5);
  EXPECT_GT(Drawing().CurrentDrawinSaveData.Stamps.value_or(std::vector<StampSaveObject>{}).size(), 0u);
  GoHome();
  DataFolder::WaitForWrites();
  EXPECT_EQ(FilesOf(work), left);
  Restart();
  EXPECT_EQ(FilesOf(work), left);
}

}  // namespace
}  // namespace tinsel
