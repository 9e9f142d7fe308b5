#include <future>

#include "canvas/canvas_background.h"
#include "foundation/kellix_io.h"
#include "library/init_coloringpage_index.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "library/tiles/coloring_page_thumbnail.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/storage/xml_list.h"
#include "screens/popup_manager.h"
#include "support/failing_disk.h"
#include "support/saving_test.h"
#include "support/temporary_folder.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

namespace fs = std::filesystem;

class SavingFailureTest : public SavingTest {
 protected:
  SavingFailureTest() { options.engine.screen = {540, 960}; }

  static void MendDisk() { DataFolder::UseDisk(std::make_shared<Disk>()); }
  static bool IsUserTold() { return State().popup == "Notification"; }

  /// Colours a cell of the grid and goes home. Answers the path of the work.
  std::string SaveAWork() {
    OpenPage(*driver, "grid");
    Fill(Cell(1, 1), kRed);
    return GoHome();
  }

  static bool IsColoured(Vec2i pixel) { return Pictures().first.At(pixel.x, pixel.y) != kWhite.ToColor32(); }

  /// Keeps the writer busy until the promise is kept or the time is up, and the app from waiting for it.
  std::promise<void> HoldUpTheWriter(std::chrono::seconds most = std::chrono::seconds{30}) {
    std::promise<void> release;
    FileBatch blocker;
    blocker.Write("cache/slow", [released = release.get_future().share(), most] {
      // Only so that a fault ends in a failure and not in a test that hangs.
      released.wait_for(most);
      return Bytes{};
    });
    DataFolder::Submit(std::move(blocker));
    driver->waitsForWrites = false;
    return release;
  }
};

/// By whether the save also changes the form of the pictures.
class SavingStepsTest : public SavingFailureTest, public testing::WithParamInterface<bool> {
 protected:
  /// The content of each file of a work, by its ending.
  using Files = std::map<std::string, std::string>;

  Files Read(const std::string& path) const {
    Files files;
    for (const std::string& ending : FilesOf(path)) files[ending] = data.Content(path + ending);
    return files;
  }

  void Restore(const std::string& path, const Files& files) const {
    for (const std::string& ending : FilesOf(path)) fs::remove(data.Path() / (path + ending));
    for (const auto& [ending, content] : files) data.Put(path + ending, content);
  }
};

TEST_P(SavingStepsTest, WhicheverStepFailsTheUserIsToldAndTheWorkReopens) {
  ConfigureRemote(GetParam() ? R"({"save_as_raw": false})" : "{}");
  Start();
  const std::string path = SaveAWork();
  const Files before = Read(path);
  ConfigureRemote(R"({"save_as_raw": true})");
  Restart([&] { driver->GetClock().Advance(24 * 3600); });
  OpenWork(path);
  const Bitmap earlier = Pictures().first;
  Fill(Cell(2, 1), kBlue);
  const Bitmap later = Pictures().first;

  // The disk stays broken, so each attempt also leaves the work as a kill at that step would, and the next start
  // finds it so. The last steps are the tile's, whose failure leaves the work whole and is not the user's to hear.
  std::set<Files> outcomes;
  int stepsOfTile = 0;
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    Restore(path, before);
    const auto disk = FailingDisk::Install(step, FailingDisk::kForGood);
    SaveNow();
    DataFolder::WaitForWrites();
    const bool isTold = IsUserTold();
    ASSERT_EQ(Drawer().BoolSaveNecessary(), isTold);
    ASSERT_TRUE(disk->HasFailed() || !isTold);
    if (!disk->HasFailed()) break;
    ASSERT_TRUE(CompleteAsTheNextStartWould());
    outcomes.insert(Read(path));
    if (!isTold) {
      ASSERT_FALSE(WorkFiles::IsUnwritten(path));
      ++stepsOfTile;
      Drawer().SetBoolSaveNecessary(true);
      continue;
    }
    ASSERT_EQ(stepsOfTile, 0) << "a failure of the work's own files follows one of its tile's";
    PopupManager::Instance()->CloseAllPopups();
  }
  EXPECT_GE(stepsOfTile, 1);
  EXPECT_THAT(FilesOf(path), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));
  MendDisk();
  GoHome();

  EXPECT_EQ(outcomes.size(), 2u) << "the old files or the new, and never a mix";
  for (const Files& outcome : outcomes) {
    Restore(path, outcome);
    ASSERT_FALSE(WorkFiles::IsUnwritten(path));
    EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), ElementsAre(Key(testing::StartsWith(path))));
    EXPECT_TRUE(WorkFiles::ReadComposite(path));
    OpenWork(path);
    const Bitmap found = Pictures().first;
    EXPECT_TRUE(found == earlier || found == later);
    EXPECT_THAT(*Drawing().CurrentDrawinSaveData.AreasMarkedAsColoredPixelIDs, testing::Not(IsEmpty()));
    GoHome();
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAChangeOfForm, SavingStepsTest, testing::Bool());

// My work shows what is on the disk. A save that could not be written is kept in memory and tried again with every
// later save, pause and quit; a quit that the user asks for waits until they have been told that it would lose it.
TEST_F(SavingFailureTest, AWorkThatCouldNotBeWrittenHasNoNewTileUntilItIsAndAQuitTellsBeforeLosingIt) {
  Start();
  const auto tileOf = [](const std::string& path) {
    return InitColoringpageIndex::instance()->GetColoringPageByName(WorkAt(path)->Name);
  };
  const auto tellsAtTheBackKey = [&] {
    driver->Wait(1);
    driver->Back();
    driver->Wait(1);
    const bool isTold = IsUserTold();
    if (isTold) Tap("Understood");
    return isTold;
  };

  // A new work on a full disk.
  FailingDisk::Install(0, FailingDisk::kForGood);
  const std::string path = SaveAWork();
  EXPECT_TRUE(IsUserTold());
  EXPECT_FALSE(PopupManager::Instance()->waitPanel->ActiveSelf());
  EXPECT_THAT(FilesOf(path), IsEmpty());
  EXPECT_FALSE(tileOf(path));
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), IsEmpty());
  Tap("Understood");

  // Once there is room, a pause writes it, and then it shows.
  MendDisk();
  driver->Pause();
  driver->Resume();
  EXPECT_THAT(FilesOf(path), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));
  ASSERT_TRUE(tileOf(path));
  const DateTime shownSince = tileOf(path)->ReleaseTime();
  const std::string written = data.Content(path + "_clean.raw");

  // The same work coloured more on a full disk: its tile stays that of its files.
  driver->GetClock().Advance(60);
  OpenWork(path);
  FailingDisk::Install(0, FailingDisk::kForGood);
  Fill(Cell(2, 1), kBlue);
  GoHome();
  EXPECT_TRUE(IsUserTold());
  EXPECT_EQ(tileOf(path)->ReleaseTime(), shownSince);
  Tap("Understood");

  // Quitting by the back key: told once, then gone without the unsaved colours.
  EXPECT_TRUE(tellsAtTheBackKey());
  EXPECT_FALSE(driver->HasQuit());
  EXPECT_FALSE(tellsAtTheBackKey());
  EXPECT_TRUE(driver->HasQuit());
  EXPECT_EQ(data.Content(path + "_clean.raw"), written);
}

TEST_F(SavingFailureTest, NothingWaitsForASlowWriterAndTheLastSaveWins) {
  StartOnGrid();
  std::promise<void> release = HoldUpTheWriter();

  Fill(Cell(1, 1), kRed);
  SaveNow();
  Fill(Cell(2, 1), kGreen);
  const std::string path = GoHome();
  OpenWork(path);
  EXPECT_TRUE(IsColoured(Cell(2, 1)));
  Fill(Cell(3, 1), kBlue);
  GoHome();
  EXPECT_THAT(FilesOf(path), IsEmpty());

  release.set_value();
  driver->waitsForWrites = true;
  Restart();
  OpenWork(path);
  for (int column : {1, 2, 3}) EXPECT_TRUE(IsColoured(Cell(column, 1)));
}

TEST_F(SavingFailureTest, AWorkTakenBackWhileItsSaveIsOnItsWayGetsNoTile) {
  StartOnGrid();
  // The deletion waits for the writer, and meanwhile hears that the save is in place.
  const std::promise<void> release = HoldUpTheWriter(std::chrono::seconds{2});
  Fill(Cell(1, 1), kRed);
  SaveNow();  // As a pause does.
  const std::string path = Drawing().FullPathFilename;
  Fill(Cell(2, 1), kGreen);
  Tap("Home");
  Tap("No");

  driver->waitsForWrites = true;
  driver->Wait(2.5);
  EXPECT_FALSE(InitColoringpageIndex::instance()->GetColoringPageByName(WorkAt(path)->Name));
  EXPECT_THAT(FilesOf(path), IsEmpty());
}

TEST_F(SavingFailureTest, AnErrorInsideASaveIsToldAndBlocksNoLaterOne) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const Vec2 size = Drawing().DrawingSize();
  Drawing().SetCurrentDrawingSize({0, 0});
  SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::Normal, true, true);
  driver->Wait(1);
  expectedErrors = 1;
  EXPECT_TRUE(IsUserTold());
  EXPECT_FALSE(SaveLoad::Instance()->BusySaving());
  EXPECT_FALSE(PopupManager::Instance()->waitPanel->ActiveSelf());

  Drawing().SetCurrentDrawingSize(size);
  driver->Back();
  OpenWork(GoHome());
  EXPECT_TRUE(IsColoured(Cell(1, 1)));
}

TEST_F(SavingFailureTest, StrayAndDamagedFilesCostNoWork) {
  data.Put("mystery", "a file where a folder belongs");
  Start();
  const std::string whole = SaveAWork(), bare = SaveAWork(), shadowed = SaveAWork();
  Restart([&] {
    for (const char* stray : {"_share.raw", "notes_share.txt", "a mystery_share.jpg", "clear/.hidden", "x_data.zip",
                              "createdMandala/.png", "createdMandala/mandala_1.png", "clear/empty_clean.raw"}) {
      data.Put(stray, "");
    }
    fs::create_directory(data.Path() / "folder_share.raw");
    data.Put("mystery/" + whole + "_share.jpg", "bears the name of a work");
    fs::remove(data.Path() / (bare + "_share.raw"));
    fs::remove(data.Path() / CacheFileOf(bare + "_thumb_saved"));
    fs::resize_file(data.Path() / (bare + "_data.zip"), 20);
    data.Put(shadowed + "_clean.png", "no PNG");
    data.Put(shadowed + ".xml", "<cut");
  });
  EXPECT_THAT(
      SaveLoad::GETSavedDrawingFileNames(),
      testing::UnorderedElementsAre(Key(whole + "_share.raw"), Key(bare + "_share.raw"), Key(shadowed + "_share.raw")));
  // The empty picture of a design is kept aside, and the user told once, back on the index.
  int toldOfDesign = 0;
  for (const std::string& path : {whole, bare, shadowed}) {
    if (IsUserTold()) toldOfDesign++, Tap("Understood");
    Tap("Gallery");
    driver->Wait(2);
    Tap(path);
    WaitForCanvas(*driver);
    EXPECT_TRUE(IsColoured(Cell(1, 1))) << path;
    // Of these only the record of the bare work is lost.
    EXPECT_EQ(IsUserTold(), path == bare) << path;
    if (IsUserTold()) Tap("Understood");
    GoHome();
  }
  EXPECT_EQ(toldOfDesign + IsUserTold(), 1);
  EXPECT_TRUE(data.Files().contains("createdMandala/mandala_1.png.damaged"));
  EXPECT_EQ(data.Content(shadowed + ".xml"), "<cut");
  EXPECT_TRUE(fs::is_directory(data.Path() / "mystery"));
}

TEST_F(SavingFailureTest, AWorkThatOpensFromItsCompositeIsSavedOverWithAllThatItShowed) {
  Start();
  const std::string onPage = SaveAWork();
  OpenBlankSheet(*driver);
  DragOnCanvas({{100, 200}, {400, 200}});
  const std::string onSheet = GoHome();
  fs::remove(data.Path() / "grid.png");
  data.Put(onSheet + "_clean.raw", "damaged");

  for (const std::string& path : {onPage, onSheet}) {
    const Bitmap before = WorkFiles::ReadComposite(path).value();
    Coloring::Instance()->StartNormalColoring(WorkAt(path), false, true);
    WaitForCanvas(*driver);
    EXPECT_TRUE(IsUserTold());
    Tap("Understood");
    Tap("CustomColor");
    Tap("ApplyColor");
    driver->Wait(1);
    DragOnCanvas({{100, 300}, {400, 300}});
    Drawer().MarkDrawnOn();
    GoHome();

    // Below the new stroke, the picture is what it was.
    const Bitmap after = WorkFiles::ReadComposite(path).value();
    ASSERT_EQ(after.width, before.width);
    int differing = 0;
    for (int y = 0; y < 250; ++y) {
      for (int x = 0; x < before.width; ++x) {
        const Color32 a = before.At(x, y), b = after.At(x, y);
        differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 64;
      }
    }
    EXPECT_LT(differing, before.width * 250 / 100) << path;
  }
  EXPECT_EQ(SaveLoad::GETSavedDrawingFileNames().size(), 2u);
}

TEST_F(SavingFailureTest, AWorkOfTheOldFormatOpensOnItsPageAndIsSavedInTheNewOne) {
  // Half the size, with the page on nine tenths of its width, and one cell coloured.
  const std::string path = "grid03_05_14_07_09";
  Bitmap layer = Bitmap::Filled(556, 760, TextureFormat::RGB24, kWhite.ToColor32());
  for (int i = 0; i < 50 * 50; ++i) layer.Set(28 + 50 + i % 50, 180 + 50 + i / 50, kRed.ToColor32());
  Put(path + "_clean.png", EncodePng(layer));
  Put(path + "_share.jpg", EncodeJpeg(layer, 90));
  Start();
  for (int opening = 0; opening < 2; ++opening) {
    OpenWork(path);
    driver->Wait(1);
    EXPECT_THAT(ColorOnScreenAt(Cell(1, 1)), IsColor(kRed));
    EXPECT_THAT(ColorOnScreenAt(Cell(1, 1) + 42), IsColor(kRed));
    EXPECT_THAT(ColorOnScreenAt(Cell(2, 2) - 42), IsColor(kWhite));
    Fill(Cell(5, 5 + opening), kBlue);
    EXPECT_EQ(GoHome(), path);
  }
  EXPECT_THAT(FilesOf(path), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));
}

TEST_F(SavingFailureTest, OlderStampsAndTextsMoveIntoTheRecordBeforeTheirFilesGo) {
  const Bytes stamps = FileBytes("fixtures/records/stamps.xml"), texts = FileBytes("fixtures/records/texts.xml");
  Start();
  const std::string path = SaveAWork();
  const auto reread = [&] {
    CurrentDrawinSaveDataClass record;
    WorkFiles::ReadRecord(path, record);
    DataFolder::WaitForWrites();
    return record;
  };
  const auto putOlderFiles = [&] {
    Put(path + ".xml", stamps);
    Put(path + "_text.xml", texts);
  };
  const Bytes withoutLists = FileBytes(data.Path() / (path + "_data.zip"));

  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    putOlderFiles();
    Put(path + "_data.zip", withoutLists);
    const auto disk = FailingDisk::Install(step, FailingDisk::kForGood);
    reread();
    MendDisk();
    ASSERT_TRUE(CompleteAsTheNextStartWould());
    const CurrentDrawinSaveDataClass record = reread();
    EXPECT_EQ(record.Stamps, ReadXmlList<StampSaveObject>(stamps));
    EXPECT_EQ(record.Texts, ReadXmlList<TextSaveObject>(texts));
    EXPECT_TRUE(record.EyeDropperColorsOnID);
    EXPECT_THAT(FilesOf(path), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));
    if (!disk->HasFailed()) break;
  }

  // Files that outlive their migration go with the next save, whose lists they would otherwise replace.
  putOlderFiles();
  FailingDisk::Install(0, FailingDisk::kForGood);
  OpenWork(path);
  MendDisk();
  Drawer().MarkDrawnOn();
  GoHome();
  EXPECT_THAT(FilesOf(path), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));
}

TEST_F(SavingFailureTest, WhatLiesInThePlaceOfAFileOfAWorkIsNotReadAndNoSaveFailsForIt) {
  Start();
  const std::string path = SaveAWork();
  const FolderImage intact = ImageOf(data);
  TemporaryFolder elsewhere;
  enum class Thing { Folder, Link };
  const struct {
    const char* ending;
    Thing thing;
    /// Whether the user is told that part of the work could not be read.
    bool isTold;
  } cases[] = {
      {"_data.zip", Thing::Folder, true}, {"_clean.raw", Thing::Folder, true}, {"_share.raw", Thing::Folder, false},
      {"_data.zip", Thing::Link, true},   {"_clean.raw", Thing::Link, true},   {"_share.raw", Thing::Link, false},
  };
  for (const auto& [ending, thing, isTold] : cases) {
    SCOPED_TRACE(fmt::format("{} in the place of {}", thing == Thing::Folder ? "a folder" : "a link", ending));
    const std::string file = path + ending;
    // What the link leads to is a copy of the work's own file: were it followed, nothing would look amiss.
    elsewhere.Put(file, intact.at(file));
    Restart([&] {
      Restore(data, intact);
      fs::remove(data.Path() / file);
      if (thing == Thing::Folder) {
        data.Put(file + "/inside", "the user's own");
      } else {
        fs::create_symlink(elsewhere.Path() / file, data.Path() / file);
      }
    });
    Tap("Gallery");
    Tap(WorkAt(path)->Name);
    WaitForCanvas(*driver);
    EXPECT_EQ(IsUserTold(), isTold);
    if (IsUserTold()) Tap("Understood");
    EXPECT_TRUE(IsColoured(Cell(1, 1)));

    const Vec2i changed = Cell(2, 1);
    Fill(changed, kBlue);
    const std::string saved = GoHome();
    EXPECT_FALSE(IsUserTold()) << "the save failed";
    const std::optional<Bitmap> fillLayer = WorkFiles::ReadFillLayer(saved);
    ASSERT_TRUE(fillLayer);
    EXPECT_NE(fillLayer->At(changed.x, changed.y), kWhite.ToColor32());
    EXPECT_EQ(elsewhere.Content(file), intact.at(file));
    if (thing == Thing::Folder) {
      EXPECT_EQ(data.Content(file + ".stray/inside"), "the user's own");
    }
  }

  // Nor is a work listed whose pictures are links.
  const std::string linked = WithoutSaveStamp(path) + "26_01_01_00_00_00";
  Restart([&] {
    for (const char* ending : {"_clean.raw", "_share.raw"}) {
      fs::create_symlink(elsewhere.Path() / (path + ending), data.Path() / (linked + ending));
    }
  });
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), testing::Not(testing::Contains(Key(testing::HasSubstr(linked)))));
}

TEST_F(SavingFailureTest, AnOlderWorkWhosePicturesAreDamagedIsKeptAndOpensOnItsPageWithItsStampsAndTexts) {
  const Bytes stamps = FileBytes("fixtures/records/stamps.xml"), texts = FileBytes("fixtures/records/texts.xml");
  Start();
  const std::string path = SaveAWork();
  Restart([&] {
    fs::remove(data.Path() / (path + "_data.zip"));
    data.Put(path + "_clean.raw", "damaged");
    data.Put(path + "_share.raw", "damaged");
    Put(path + ".xml", stamps);
    Put(path + "_text.xml", texts);
    // Damaged before this run, as the app's clock has it.
    for (const char* ending : {"_clean.raw", "_share.raw"}) {
      fs::last_write_time(data.Path() / (path + ending), std::chrono::file_clock::from_sys(std::chrono::sys_seconds{
                                                             std::chrono::sys_days{std::chrono::year{2020} / 1 / 1}}));
    }
  });
  const std::string name = WorkAt(path)->Name;
  const auto tile = [&] {
    Tap("Gallery");
    driver->Wait(2);
    for (const ColoringPageThumbnail* tile : FindComponents<ColoringPageThumbnail>()) {
      if (tile->Object().Name() == name && tile->Picture()) return tile->Picture()->texture->ReadPixels();
    }
    ADD_FAILURE() << "no tile shows " << name;
    return Bitmap{};
  };
  const Bitmap bare = tile();
  Tap(name);
  WaitForCanvas(*driver);
  EXPECT_TRUE(IsUserTold());
  const std::size_t placed = CanvasBackground::Instance()->textAndStampContainer->Children().size();
  EXPECT_EQ(placed, ReadXmlList<StampSaveObject>(stamps).size() + ReadXmlList<TextSaveObject>(texts).size());
  const Bitmap opened = Pictures().second;
  PopupManager::Instance()->CloseAllPopups();
  GoHome();

  // The tile shows what opened, in this run and the next.
  EXPECT_GT(BlockDifference(bare, opened), 40);
  EXPECT_LT(BlockDifference(tile(), opened), 12);
  Restart();
  EXPECT_LT(BlockDifference(tile(), opened), 12);
  EXPECT_EQ(data.Content(path + "_clean.raw"), "damaged");
  EXPECT_EQ(data.Content(path + "_share.raw"), "damaged");
}

}  // namespace
}  // namespace tinsel
