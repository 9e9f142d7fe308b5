/*
 * Drives the whole app through a test driver and checks that a coloured work reaches the disk
 * intact and comes back the same. A typical test starts the app on a page, fills or draws,
 * captures the fill layer and the composite as a reference, then leaves, pauses or restarts and
 * compares files or canvas with that reference. Remote settings and edition files are put in place
 * before the app starts. The cases cover raw and compressed forms, naming, interrupted saves, the
 * questions asked on the way home, adverts, created mandalas and share copies.
 */
#include "support/saving_test.h"

#include "canvas/canvas_background.h"
#include "canvas/eye_dropper.h"
#include "engagement/advertising_manager.h"
#include "engagement/review_rate_manager.h"
#include "foundation/kellix_io.h"
#include "library/init_coloringpage_index.h"
#include "library/saving/work_files.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/storage/data_folder.h"
#include "screens/popup_screen.h"
#include "startup/page_ids.h"
#include "support/edition_file.h"
#include "support/failing_disk.h"
#include "support/jpeg_layout.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

enum class Road { Library, Daily, Mystery, Blank };

/// By road, and whether the raw form is written.
class SavedWorkJourney : public SavingTest, public testing::WithParamInterface<std::tuple<Road, bool>> {
 protected:
  // Library and daily pages are reached by tapping through the menus, as a user would. The call
  // returns only after waiting for the canvas, so the caller can paint straight away.
  void OpenFreshPage(Road road) {
    if (road == Road::Blank) return OpenBlankSheet(*driver);
    if (road == Road::Mystery) {
      Tap("Mystery");
      Tap("Yes");
    } else {
      const auto catalogue = InitColoringpageIndex::instance();
      const auto isOut = [&](const std::string& id) {
        const ColoringPagePtr page = catalogue->GetColoringPageByName(id);
        return page && page->IsVisible();
      };
      // A listed daily id may be absent from the catalogue or not yet visible, so the first one
      // that is really out is taken.
      const auto daily = std::ranges::find_if(DailyPageIds(), isOut);
      ASSERT_NE(daily, DailyPageIds().end());
      const LibraryPageId page = road == Road::Daily ? LibraryPageId{*daily, "Daily"} : LibraryPageIds()[0];
      Tap("NewColoring");
      Tap(page.category);
      Tap(page.id);
    }
    WaitForCanvas(*driver);
  }

  /// Places all over the canvas.
  static std::vector<Vec2i> Spots() {
    std::vector<Vec2i> spots;
    // Columns run from 1 to 9 tenths of the canvas while the rows go 5, 9, 4, 8, 3, 7, 2, 6, 1. No
    // row repeats and none lies on an edge. For i = 2 the row is 8 % 9 + 1 = 9, so a canvas of
    // 1000 by 1000 gives (200, 900).
    for (int i = 1; i < 10; ++i) spots.push_back(State().canvas * Vec2i(i, i * 4 % 9 + 1) / 10);
    return spots;
  }

  // Reads the same spots that the test paints, so the lists taken before and after a restart can
  // be compared entry by entry.
  static std::vector<Color32> DropperColors() {
    std::vector<Color32> colors;
    for (Vec2i spot : Spots()) colors.push_back(EyeDropper::Instance()->GetColorForPositionOnCanvas(spot).ToColor32());
    return colors;
  }
};

TEST_P(SavedWorkJourney, ARestartFindsTheSamePixelsCountsAndColours) {
  const auto [road, isRaw] = GetParam();
  ConfigureRemote(isRaw ? R"({"save_as_raw": true})" : R"({"save_as_raw": false})");
  Start();
  OpenFreshPage(road);
  // Kept to prove further down that painting changed the picture at all.
  const Bitmap untouched = Pictures().first;
  if (road == Road::Blank) {
    Drawer().ChangeCurColor(kRed);
    DragOnCanvas(Spots());
  } else {
    int turn = 0;
    // Neighbouring turns get different colours: red, green, blue, then red again for the fourth
    // spot.
    for (Vec2i spot : Spots()) Fill(spot, std::array{kRed, kGreen, kBlue}[turn++ % 3]);
    // The spots must have hit at least two areas, or the comparison of the records after the
    // restart would show little.
    ASSERT_THAT(*Drawing().CurrentDrawinSaveData.AreasMarkedAsColoredPixelIDs, SizeIs(testing::Gt(1)));
    ASSERT_THAT(DropperColors(), testing::Contains(testing::Ne(kWhite.ToColor32())));
  }
  const auto pictures = Pictures();
  // A copy and not a reference, because the same accessor is read again after the restart and must
  // be compared with the state from before it.
  const CurrentDrawinSaveDataClass record = Drawing().CurrentDrawinSaveData;
  const auto colors = DropperColors();
  ASSERT_TRUE(pictures.first != untouched);

  const std::string path = GoHome();
  // The setting switches the form of both pictures but not of the data archive. The exact list
  // also fails if a picture of the other form is left beside them.
  EXPECT_THAT(FilesOf(path),
              ElementsAre(isRaw ? "_clean.raw" : "_clean.png", "_data.zip", isRaw ? "_share.raw" : "_share.jpg"));
  Restart();
  Tap("Gallery");
  Tap(WorkAt(path)->Name);
  WaitForCanvas(*driver);
  // A reopened work fades in, so its pixels are read only after a pause.
  driver->Wait(1);

  const auto found = Pictures();
  EXPECT_TRUE(found.first == pictures.first);
  EXPECT_TRUE(found.second == pictures.second);
  const CurrentDrawinSaveDataClass& loaded = Drawing().CurrentDrawinSaveData;
  EXPECT_EQ(loaded.FillAreasColored, record.FillAreasColored);
  EXPECT_EQ(loaded.FillAreas, record.FillAreas);
  EXPECT_EQ(loaded.AreasMarkedAsColoredPixelIDs, record.AreasMarkedAsColoredPixelIDs);
  EXPECT_EQ(DropperColors(), colors);
}

// Four roads in two forms make eight runs.
INSTANTIATE_TEST_SUITE_P(EveryPageInBothForms, SavedWorkJourney,
                         testing::Combine(testing::Values(Road::Library, Road::Daily, Road::Mystery, Road::Blank),
                                          testing::Bool()));

TEST_F(SavingTest, OnlyAChangeIsSavedAndAWorkKeepsItsFilesInEitherForm) {
  StartOnGrid();
  std::vector<std::string> saves;
  SaveLoad::OnColoringSaved.Add([&](const std::string& path, auto, auto) { saves.push_back(path); });
  GoHome();
  // Nothing was painted, so going home must not announce a save.
  EXPECT_THAT(saves, IsEmpty());

  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  SaveNow();
  Fill(Cell(2, 1), kBlue);
  const std::string path = GoHome();
  // One save comes from SaveNow and one from going home after the second fill. Both carry the same
  // path, so the later save replaces the earlier instead of adding a work.
  EXPECT_THAT(saves, ElementsAre(path, path));
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), ElementsAre(testing::Key(path + "_share.raw")));

  ConfigureRemote(R"({"save_as_raw": false})");
  // Names hold the time of saving. With the clock a day further on, a save that took a new name
  // would return another path than the first.
  Restart([&] { driver->GetClock().Advance(24 * 3600); });
  OpenWork(path);
  Fill(Cell(3, 1), kGreen);
  EXPECT_EQ(GoHome(), path);
  // Saving in the new form must also remove the raw pictures written before.
  EXPECT_THAT(FilesOf(path), ElementsAre("_clean.png", "_data.zip", "_share.jpg"));

  // An additional file under the work's name, to show that deletion takes it along with the
  // pictures.
  data.Put(path + "_text.xml", "older");
  ASSERT_TRUE(KellixIO::Exists(CacheFileOf(path + "_thumb_saved")));
  SaveLoad::DeleteSavedColoringPage(path, "the test deletes it");
  EXPECT_THAT(data.Files(), testing::Each(testing::Not(testing::HasSubstr(path))));
}

TEST_F(SavingTest, AWorkTakesNoNameThatAnotherHasInAnyFolder) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  // Builds the name a work would get if saved the given number of seconds from now: the page id
  // followed by the time, exact to the second.
  const auto nameAfter = [](int seconds) {
    return "grid" + FormatDateTime(Time::Now() + std::chrono::seconds{seconds}, "yy_MM_dd_HH_mm_ss");
  };
  data.Put(nameAfter(0) + "_clean.raw", "first");
  // This name is taken in another folder and by another kind of file, and must still count as
  // taken.
  data.Put("mystery/" + nameAfter(1) + "_share.jpg", "second");
  SaveNow();
  // The names for 0 and 1 seconds are in use, so the work moves on to the next free second. If it
  // is 12:00:00, the name ends in 12_00_02. The expected name is reckoned from the clock again, so
  // the clock must still stand at the same second.
  EXPECT_EQ(Drawing().FullPathFilename, nameAfter(2));
  // Writes may still be under way after a save, so the content is read only once they are done.
  DataFolder::WaitForWrites();
  EXPECT_EQ(data.Content(nameAfter(0) + "_clean.raw"), "first");
}

TEST_F(SavingTest, ACaptureIsTheSameAtAnyZoomAndLeavesTheViewAlone) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const auto [fillLayer, composite] = Pictures();
  // A point on a printed line tells the two pictures apart: the fill layer is white there and the
  // composite black.
  const Vec2i onLine = CanvasPixelOfPage({500, 450});
  EXPECT_EQ(Vec2i(fillLayer.width, fillLayer.height), State().canvas);
  EXPECT_THAT(fillLayer.At(onLine.x, onLine.y), IsColor(kWhite));
  EXPECT_THAT(composite.At(onLine.x, onLine.y), IsColor(kBlack));

  driver->Pinch(ScreenPointOf(Cell(6, 5)), 100, 600);
  driver->Wait(1);
  // The screen is compared before and after a capture, since a capture must not disturb the zoomed
  // view.
  const Bitmap view = Shot();
  EXPECT_TRUE(Pictures() == std::pair(fillLayer, composite));
  EXPECT_TRUE(Shot() == view);

  // A texture one pixel wider than the canvas must be refused, not filled in part.
  const TexturePtr tooWide = Texture::Create(fillLayer.width + 1, fillLayer.height);
  EXPECT_FALSE(SaveLoad::Instance()->PersistColoringPageToTexture(*tooWide, false));
}

TEST_F(SavingTest, APauseOrQuitAtTheWorstMomentStillSavesAllOfTheDrawing) {
  // Reads the colour from the saved file and not from the canvas. It accepts either form of
  // picture.
  const auto colorSavedAt = [&](const std::string& path, Vec2i pixel) {
    return KellixIO::ImportImage(path + "_clean", KellixIO::ImageEncoding::Any).value().At(pixel.x, pixel.y);
  };
  StartOnGrid();
  // The far corner is the last place to look for a fill begun near the opposite one, so it shows
  // whether the saved fill was complete.
  const Vec2i margin{5, 5}, farAway = State().canvas - 5, first = Cell(1, 1), second = Cell(2, 1), third = Cell(3, 1);

  // While a fill is spreading.
  Drawer().ChangeCurColor(kRed);
  driver->Tap(ScreenPointOf(margin + 40));
  // The pause follows the tap at once, while the fill has not yet reached the far corner.
  driver->Pause();
  const std::string path = Drawing().FullPathFilename;
  const Color32 spread = colorSavedAt(path, farAway);
  driver->Resume();
  driver->Wait(2);
  // The saved colour must equal the one on the canvas after the fill has run its course, so the
  // pause has to save the finished fill.
  EXPECT_EQ(spread, Pictures().first.At(farAway.x, farAway.y));

  // In the frame in which the save waits behind its panel.
  Fill(first, kGreen);
  const Color32 green = Pictures().first.At(first.x, first.y);
  LeaveCanvas();
  Restart();
  EXPECT_EQ(colorSavedAt(path, first), green);

  // While the reopened work is still fading in.
  Coloring::Instance()->StartNormalColoring(WorkAt(path), false, true);
  // Waits only until drawing is allowed, which comes before the fade is over.
  driver->WaitUntil([] { return State().canvas.x > 0 && Drawer().DrawingEnabled(); });
  // Only changed works are saved. Marking the work as drawn on forces a save without altering a
  // pixel, so green must come back at full strength.
  Drawer().MarkDrawnOn();
  Restart();
  EXPECT_EQ(colorSavedAt(path, first), green);

  // In the frame in which another drawing takes the canvas.
  OpenWork(path);
  Fill(second, kBlue);
  const Color32 blue = Pictures().first.At(second.x, second.y);
  LeaveCanvas();
  // The blank canvas takes over while the save of the grid is still waiting. The file must hold
  // the grid's blue cell, not the new empty drawing.
  Coloring::Instance()->ShowClearCanvas();
  driver->Wait(1);
  EXPECT_EQ(colorSavedAt(path, second), blue);
  EXPECT_THAT(colorSavedAt(path, third), IsColor(kWhite));
}

/// With the promotion due on the way home, and the rating that comes due after two minutes on a page.
class WayHomeTest : public SavingTest {
 protected:
  // Set in the constructor, before a test starts the app. Minimum times of -1 are below any
  // elapsed time, so they hold no promotion back.
  WayHomeTest() {
    ConfigureRemote(R"({"popup_at_back_to_index": "Review", "min_seconds_before_first_promoscreen": -1,
                        "min_seconds_between_promoscreens": -1, "inapp_review_maxtries": 100})");
  }
};

TEST_F(WayHomeTest, YesWritesTheWorkAtOnceAndAtMostOneAskFollows) {
  const struct {
    const char* when;
    std::function<void()> waitOnPage;
    bool promotes;
  } cases[] = {
      {"the rating comes due while the way home is asked about", [&] { driver->Wait(115); }, true},
      {"the rating is waiting for the user to rest",
       [&] { ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(FindObject("RatingRequest")); }, 130)); },
       false},
  };
  // In the first case 115 seconds pass, 5 short of the two minutes, so the rating falls due on the
  // way home. In the second the request already exists before Home is tapped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    StartOnGrid();
    Fill(Cell(1, 1), kRed);
    c.waitOnPage();
    Tap("Home");
    Tap("Yes");
    // A single frame after the answer must be enough to start the writing, before the user deals
    // with any promotion.
    driver->Step();
    DataFolder::WaitForWrites();
    EXPECT_THAT(FilesOf(Drawing().FullPathFilename), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));
    EXPECT_EQ(State().popup, c.promotes ? "Review" : "none");

    // The user takes a while over the promotion.
    driver->Wait(10);
    if (c.promotes) Tap("Later");
    driver->Wait(5);
    EXPECT_EQ(State().screen, "index");
    // The rating sheet appears only where no promotion was shown, so the user gets one question
    // and not two.
    EXPECT_EQ(static_cast<bool>(FindObject("RatingSheet")), !c.promotes);
    EXPECT_EQ(State().popup, "none");
    driver->Quit();
    // The old app must be gone before the next case starts its own.
    driver.reset();
  }
}

TEST_F(SavingTest, TheCleanUpAfterAnEarlierVisitDoesNotEmptyASaveThatIsWaiting) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const Vec2i cell = Cell(1, 1);
  LeaveCanvas();
  // Raises by hand the event that ends the change to the index, so its clean-up runs while the
  // save is still waiting.
  WindowManager::instance()->InvokeOnAfterScreenChangeAnimation(ScreenName::Index);
  driver->Wait(1);
  OpenWork(Drawing().FullPathFilename);
  // An emptied cell would be white, with green at 255. A value below 200 means the red is still
  // there.
  EXPECT_LT(Pictures().first.At(cell.x, cell.y).g, 200);
}

TEST_F(SavingTest, TheBackKeyOffersToSaveAFirstStrokeThatIsStillBeingDrawn) {
  StartOnBlankSheet();
  Input::FingerDown(1, ScreenPointOf({200, 500}));
  driver->Step();
  Input::FingerMove(1, ScreenPointOf({600, 500}));
  driver->Step();
  // The finger is still down, so no finished stroke exists yet. The question must come up all the
  // same, or the tap on Yes would find nothing.
  driver->Back();
  Input::FingerUp(1);
  Tap("Yes");
  driver->Wait(1);
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), SizeIs(1));
}

TEST_F(SavingTest, UnderAnAdvertAPauseSavesTheDrawingAndNotTheAdvert) {
  Configure("edition.json", EditionWith(R"({"adUnits": {"interstitial": "house"}})"));
  Configure("adverts/house/advert.png",
            AsText(EncodePng(Bitmap::Filled(90, 160, TextureFormat::RGB24, kGreen.ToColor32()))));
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  driver->Wait(1);
  const Bitmap drawn = Pictures().second;
  AdvertisingManager& adverts = *AdvertisingManager::Instance();
  // The request is repeated until the advert takes hold, since a single one may come too early.
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        adverts.ShowInterstitial(InterstitialMoments::BeforeStartingColoring, {});
        return adverts.BusyWithInterstitial();
      },
      100));
  driver->WaitFor("CloseAdvert");
  // Makes sure that the advert really covers the screen; otherwise the comparison below would
  // prove nothing.
  ASSERT_THAT(Shot().At(Shot().width / 2, Shot().height / 2), IsColor(kGreen));
  driver->Pause();
  const std::string path = Drawing().FullPathFilename;
  ASSERT_THAT(SaveLoad::GETSavedDrawingFileNames(), SizeIs(1));
  EXPECT_TRUE(WorkFiles::ReadComposite(path).value() == drawn);
}

TEST_F(SavingTest, ACreatedMandalaIsItsStrokesAloneAndIsListedOnlyOnceWritten) {
  Start();
  Coloring::Instance()->ShowCreatorCanvas();
  WaitForCanvas(*driver);
  // Places a small square on the mandala canvas, in the given layer, at an offset from the middle.
  const auto addSquare = [](std::string_view layer, Vec2 offset) {
    SceneObject& square = SceneObject::Create("Square", &CanvasBackground::Instance()->MandalaCreatorCanvas());
    square.SetLayer(layer);
    square.GetTransform().SetLocalPosition(offset);
    square.Add<SpriteRenderer>().SetSprite(Sprite::Create(Texture::Create(20, 20, TextureFormat::RGB24)));
  };
  // Only this layer belongs to the line art. The square in the default layer stands in the middle,
  // where the saved picture must stay transparent.
  addSquare("CreatedColoringPage", {100, 0});
  addSquare("Default", {0, 0});

  FailingDisk::Install(0);
  // With the disk failing, the save must report it and the page must stay out of the index.
  EXPECT_FALSE(SaveLoad::Instance()->SaveCreatedMandala("createdMandala/mandala_1"));
  EXPECT_FALSE(InitColoringpageIndex::instance()->GetColoringPageByName("mandala_1"));

  const ColoringPagePtr page = SaveLoad::Instance()->SaveCreatedMandala();
  ASSERT_TRUE(page && page->Thumbnail());
  const Bitmap lineArt = DecodeImage(FileBytes(data.Path() / (PathOf(*page) + ".png")));
  const Vec2i middle = State().canvas / 2;
  // The first square was moved 100 to the right, so it is looked for 100 pixels from the middle.
  EXPECT_THAT(lineArt.At(middle.x + 100, middle.y), IsColor(kBlack));
  EXPECT_EQ(lineArt.At(middle.x, middle.y).a, 0);
  EXPECT_THAT(Pictures().first.At(middle.x, middle.y), IsColor(kBlack)) << "the camera sees every layer again";
}

TEST_F(SavingTest, AShareCopyIsAFreshJpegThatLastsUntilTheAppResumes) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const Vec2i cell = Cell(1, 1);
  const Color painted = Color::From(Pictures().second.At(cell.x, cell.y));
  SaveNow();
  const ColoringPagePtr work = Coloring::CurrentPage();
  const auto share = [&] { return SaveLoad::CreateAndGetFullPathSharedColoringImage(*work); };

  // Each copy gets the next number, so a later share does not reuse the earlier file name.
  for (const char* number : {"2", "3"}) {  // Before and after the files are known to be written.
    const std::string copy = share().value();
    EXPECT_THAT(copy, testing::MatchesRegex(fmt::format(".*/cache/MyDrubbleArtwork{}-.+_share.jpg", number)));
    // JPEG loses a little, hence the tolerance of 4.
    EXPECT_THAT(DecodeImage(FileBytes(copy)).At(cell.x, cell.y), IsColor(painted, 4));
    driver->Step();
  }

  // A damaged composite stays for its work to be mended. One saved as JPG is copied as it is, but for the place of the
  // check in one that an older build wrote.
  data.Put(work->Name + "_share.raw", "damaged");
  EXPECT_EQ(share(), std::nullopt);
  EXPECT_EQ(data.Content(work->Name + "_share.raw"), "damaged");
  // The damaged raw file has to go first, so that the JPG is the composite that is found.
  std::filesystem::remove(data.Path() / (work->Name + "_share.raw"));
  const Bytes jpeg = EncodeJpeg(Bitmap::Filled(8, 8, TextureFormat::RGB24, kRed.ToColor32()), 90);
  // Both layouts must give the same bytes: the plain JPEG is copied unchanged, and the one with
  // its check in front comes out in the plain order.
  for (const Bytes& composite : {jpeg, WithCheckFirst(jpeg)}) {
    Put(work->Name + "_share.jpg", composite);
    EXPECT_EQ(FileBytes(share().value()), jpeg);
  }

  driver->Pause();
  driver->Resume();
  EXPECT_THAT(FilesOf("cache/MyDrubble"), IsEmpty());
  // The clean-up on resuming takes the share copies but must leave the work's own cached file.
  EXPECT_THAT(FilesOf("cache/" + work->Name), SizeIs(1));
}

TEST_F(SavingTest, AShareCopyIsOfTheVeryCompositeThatWasFoundToRead) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  SaveNow();
  driver->Step();
  const ColoringPagePtr work = Coloring::CurrentPage();
  const Bytes red = EncodeJpeg(Bitmap::Filled(8, 8, TextureFormat::RGB24, kRed.ToColor32()), 90);
  const Bytes blue = EncodePng(Bitmap::Filled(8, 8, TextureFormat::RGB24, kBlue.ToColor32()));
  const Bytes damaged{'d', 'a', 'm', 'a', 'g', 'e', 'd'};
  struct Case {
    std::vector<std::pair<const char*, Bytes>> composites;
    std::optional<Color> copied;
  };
  // A damaged composite is passed over for the next readable one, as in the first case, where the
  // PNG gives blue. With two readable ones the JPG wins over the PNG. With none left there is no
  // copy.
  const Case cases[] = {
      {{{"_share.jpg", damaged}, {"_share.png", blue}}, kBlue},
      {{{"_share.raw", damaged}, {"_share.jpg", red}}, kRed},
      {{{"_share.jpg", red}, {"_share.png", blue}}, kRed},
      {{{"_share.jpg", damaged}}, std::nullopt},
  };
  for (const auto& [composites, copied] : cases) {
    SCOPED_TRACE(composites.front().first);
    // Clears what the last case left, or an old composite could be picked. Removing a file that is
    // not there does no harm.
    for (const std::string_view kind : WorkFiles::kComposites) {
      std::filesystem::remove(data.Path() / (work->Name + std::string(kind)));
    }
    for (const auto& [kind, content] : composites) Put(work->Name + kind, content);
    const auto copy = SaveLoad::CreateAndGetFullPathSharedColoringImage(*work);
    // Stops here on a mismatch, so the expected colour below is read only when there is one.
    ASSERT_EQ(copy.has_value(), copied.has_value());
    if (copy) {
      EXPECT_THAT(DecodeImage(FileBytes(*copy)).At(4, 4), IsColor(*copied, 4));
    }
  }
}

}  // namespace
}  // namespace tinsel
