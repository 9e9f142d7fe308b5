/*
 * Starts the application on data folders where something else lies where a folder or the log
 * belongs, and plays one short session on each: open a page, fill a cell, go home, pause, resume
 * and quit. The stray must then stand aside under its name with .stray added, a proper folder or
 * file must have taken its place, and the work must have been saved. A second temporary folder is
 * the target of the links; its content is recorded once before the cases and compared after each.
 */
#include <sys/stat.h>

#include "support/saving_test.h"

namespace tinsel {
namespace {

using testing::IsEmpty;
using testing::Not;

namespace fs = std::filesystem;

using StraysTest = SavingTest;

/// Every file below a folder, with its content.
std::map<std::string, std::string> Contents(const TemporaryFolder& folder) {
  std::map<std::string, std::string> contents;
  for (const std::string& file : folder.Files()) contents[file] = folder.Content(file);
  return contents;
}

TEST_F(StraysTest, WhateverLiesInThePlaceOfAFolderOrOfTheLogIsSetAsideAndNothingLeavesTheDataFolder) {
  enum class Thing { LinkToAFolder, LinkToAFile, LinkToNothing, File, Folder, Pipe };
  const struct {
    const char* place;
    Thing thing;
  } cases[] = {
      {"cache", Thing::LinkToAFolder},
      {"clear", Thing::LinkToAFolder},
      {"mystery", Thing::LinkToAFolder},
      {"coloredMandala", Thing::LinkToAFolder},
      {"createdMandala", Thing::LinkToAFolder},
      {"cache", Thing::LinkToNothing},
      {"mystery", Thing::File},
      {"createdMandala", Thing::Pipe},
      {"analytics.jsonl", Thing::LinkToAFile},
      {"analytics.jsonl", Thing::LinkToNothing},
      {"analytics.jsonl", Thing::Folder},
      {"analytics.jsonl", Thing::Pipe},
  };
  TemporaryFolder elsewhere;
  elsewhere.Put("notes.txt", "the user's own");
  elsewhere.Put("holiday_share.jpg", "the user's own");
  const auto outside = Contents(elsewhere);

  for (const auto& [place, thing] : cases) {
    SCOPED_TRACE(fmt::format("{}, kind {}", place, int(thing)));
    const fs::path at = data.Path() / place;
    switch (thing) {
      case Thing::LinkToAFolder:
        fs::create_directory_symlink(elsewhere.Path(), at);
        break;
      case Thing::LinkToAFile:
        fs::create_symlink(elsewhere.Path() / "notes.txt", at);
        break;
      case Thing::LinkToNothing:
        fs::create_symlink(elsewhere.Path() / "gone", at);
        break;
      case Thing::File:
        data.Put(place, "a file");
        break;
      case Thing::Folder:
        fs::create_directory(at);
        break;
      case Thing::Pipe:
        // A plain open of a pipe waits for its other end, so a log opened here without a look at
        // its kind would hang the session.
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
        break;
    }
    // Read without following links, so that a link counts as a link even when its target is gone,
    // and before the start, which moves the thing.
    const fs::file_type kind = fs::symlink_status(at).type();

    Start();
    OpenPage(*driver, "grid");
    Fill(Cell(1, 1), kRed);
    const std::string work = GoHome();
    driver->Pause();
    driver->Resume();
    driver->Wait(1);
    driver->Quit();
    EXPECT_EQ(driver->ErrorCount(), 0);
    driver.reset();

    EXPECT_EQ(Contents(elsewhere), outside);
    EXPECT_EQ(fs::symlink_status(data.Path() / (std::string(place) + ".stray")).type(), kind);
    const bool isLog = std::string_view(place) == "analytics.jsonl";
    EXPECT_EQ(fs::symlink_status(at).type(), isLog ? fs::file_type::regular : fs::file_type::directory);
    if (isLog) {
      EXPECT_THAT(data.Content(place), Not(IsEmpty()));
    }
    EXPECT_THAT(FilesOf(work), Not(IsEmpty()));
    // The page's picture stays for the next case; strays, new folders and saved work go, so that
    // the next place is free.
    for (const fs::directory_entry& entry : fs::directory_iterator(data.Path())) {
      if (entry.path().filename() != "grid.png") fs::remove_all(entry);
    }
  }
}

}  // namespace
}  // namespace tinsel
