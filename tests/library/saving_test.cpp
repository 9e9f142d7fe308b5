#include "support/saving_test.h"

#include "canvas/eye_dropper.h"
#include "engagement/advertising_manager.h"
#include "foundation/kellix_io.h"
#include "library/init_coloringpage_index.h"
#include "platform/storage/data_folder.h"
#include "startup/page_ids.h"
#include "support/edition_file.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(SavingTest, OnlyAChangeIsSavedAndAWorkKeepsItsFilesInEitherForm) {
  StartOnGrid();
  std::vector<std::string> saves;
  SaveLoad::OnColoringSaved.Add([&](const std::string& path, auto, auto) { saves.push_back(path); });
  GoHome();
  EXPECT_THAT(saves, IsEmpty());

  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  SaveNow();
  Fill(Cell(2, 1), kBlue);
  const std::string path = GoHome();
  EXPECT_THAT(saves, ElementsAre(path, path));
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), ElementsAre(testing::Key(path + "_share.raw")));

  ConfigureRemote(R"({"save_as_raw": false})");
  Restart([&] { driver->GetClock().Advance(24 * 3600); });
  OpenWork(path);
  Fill(Cell(3, 1), kGreen);
  EXPECT_EQ(GoHome(), path);
  EXPECT_THAT(FilesOf(path), ElementsAre("_clean.png", "_data.zip", "_share.jpg"));

  data.Put(path + "_text.xml", "older");
  ASSERT_TRUE(KellixIO::Exists(CacheFileOf(path + "_thumb_saved")));
  SaveLoad::DeleteSavedColoringPage(path);
  EXPECT_THAT(data.Files(), testing::Each(testing::Not(testing::HasSubstr(path))));
}

TEST_F(SavingTest, AWorkTakesNoNameThatAnotherHasInAnyFolder) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const auto nameAfter = [](int seconds) {
    return "grid" + FormatDateTime(Time::Now() + std::chrono::seconds{seconds}, "yy_MM_dd_HH_mm_ss");
  };
  data.Put(nameAfter(0) + "_clean.raw", "first");
  data.Put("mystery/" + nameAfter(1) + "_share.jpg", "second");
  SaveNow();
  EXPECT_EQ(Drawing().FullPathFilename, nameAfter(2));
  DataFolder::WaitForWrites();
  EXPECT_EQ(data.Content(nameAfter(0) + "_clean.raw"), "first");
}

TEST_F(SavingTest, ACaptureIsTheSameAtAnyZoomAndLeavesTheViewAlone) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const auto [fillLayer, composite] = Pictures();
  const Vec2i onLine = CanvasPixelOfPage({500, 450});
  EXPECT_EQ(Vec2i(fillLayer.width, fillLayer.height), State().canvas);
  EXPECT_THAT(fillLayer.At(onLine.x, onLine.y), IsColor(kWhite));
  EXPECT_THAT(composite.At(onLine.x, onLine.y), IsColor(kBlack));

  driver->Pinch(ScreenPointOf(Cell(6, 5)), 100, 600);
  driver->Wait(1);
  const Bitmap view = Shot();
  EXPECT_TRUE(Pictures() == std::pair(fillLayer, composite));
  EXPECT_TRUE(Shot() == view);

  const TexturePtr tooWide = Texture::Create(fillLayer.width + 1, fillLayer.height);
  EXPECT_FALSE(SaveLoad::Instance()->PersistColoringPageToTexture(*tooWide, false));
}

TEST_F(SavingTest, APauseOrQuitAtTheWorstMomentStillSavesAllOfTheDrawing) {
  const auto colorSavedAt = [&](const std::string& path, Vec2i pixel) {
    return KellixIO::ImportImage(path + "_clean", KellixIO::ImageEncoding::Any).value().At(pixel.x, pixel.y);
  };
  StartOnGrid();
  const Vec2i margin{5, 5}, farAway = State().canvas - 5, first = Cell(1, 1), second = Cell(2, 1), third = Cell(3, 1);

  // While a fill is spreading.
  Drawer().ChangeCurColor(kRed);
  driver->Tap(ScreenPointOf(margin + 40));
  driver->Pause();
  const std::string path = Drawing().FullPathFilename;
  const Color32 spread = colorSavedAt(path, farAway);
  driver->Resume();
  driver->Wait(2);
  EXPECT_EQ(spread, Pictures().first.At(farAway.x, farAway.y));

  // In the frame in which the save waits behind its panel.
  Fill(first, kGreen);
  const Color32 green = Pictures().first.At(first.x, first.y);
  LeaveCanvas();
  Restart();
  EXPECT_EQ(colorSavedAt(path, first), green);

  // While the reopened work is still fading in.
  Coloring::Instance()->StartNormalColoring(WorkAt(path), false, true);
  driver->WaitUntil([] { return State().screen == "canvas" && Drawer().DrawingEnabled(); });
  Drawer().MarkDrawnOn();
  Restart();
  EXPECT_EQ(colorSavedAt(path, first), green);

  // In the frame in which another drawing takes the canvas.
  OpenWork(path);
  Fill(second, kBlue);
  const Color32 blue = Pictures().first.At(second.x, second.y);
  LeaveCanvas();
  Coloring::Instance()->ShowClearCanvas();
  driver->Wait(1);
  EXPECT_EQ(colorSavedAt(path, second), blue);
  EXPECT_THAT(colorSavedAt(path, third), IsColor(kWhite));
}

TEST_F(SavingTest, UnderAnAdvertAPauseSavesNothingButAQuitDoes) {
  Configure("edition.json", EditionWith(R"({"adUnits": {"interstitial": "house"}})"));
  Configure("adverts/house/advert.png", data.Content("grid.png"));
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  AdvertisingManager& adverts = *AdvertisingManager::Instance();
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        adverts.ShowInterstitial(InterstitialMoments::BeforeStartingColoring, {});
        return adverts.BusyWithInterstitial();
      },
      100));
  driver->Pause();
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), IsEmpty());
  Restart();
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), SizeIs(1));
}

TEST_F(SavingTest, AShareCopyIsAFreshJpegThatLastsUntilTheAppResumes) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const Vec2i cell = Cell(1, 1);
  const Color painted = Color::From(Pictures().second.At(cell.x, cell.y));
  SaveNow();
  const ColoringPagePtr work = Coloring::CurrentPage();
  const auto share = [&] { return SaveLoad::CreateAndGetFullPathSharedColoringImage(*work); };

  for (const char* number : {"2", "3"}) {  // Before and after the files are known to be written.
    const std::string copy = share().value();
    EXPECT_THAT(copy, testing::MatchesRegex(fmt::format(".*/cache/MyDrubbleArtwork{}-.+_share.jpg", number)));
    EXPECT_THAT(DecodeImage(FileBytes(copy)).At(cell.x, cell.y), IsColor(painted, 4));
    driver->Step();
  }

  data.Put(work->Name + "_share.raw", "damaged");
  EXPECT_EQ(share(), std::nullopt);
  data.Put(work->Name + "_share.jpg", "a JPG");
  EXPECT_EQ(AsText(FileBytes(share().value())), "a JPG");

  driver->Pause();
  driver->Resume();
  EXPECT_THAT(FilesOf("cache/MyDrubble"), IsEmpty());
  EXPECT_THAT(FilesOf("cache/" + work->Name), SizeIs(1));
}

}  // namespace
}  // namespace tinsel
