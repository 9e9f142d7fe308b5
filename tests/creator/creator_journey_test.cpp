/*
 * Plays the creator through as a user does, with taps, strokes, pinches, pauses and restarts, and
 * then checks the screen, the pictures on disk and the library. A journey opens the creator,
 * draws, leaves by one of the ways out and reads the result back through State, Designs or
 * DecodeImage. The disk outlives a Restart, so what is found after one is what the former run
 * wrote. Journeys that loop over cases go on with the same disk, so a pass has to leave behind
 * what the next one expects.
 */
#include "canvas/area_counter.h"
#include "canvas/drawer_main.h"
#include "foundation/kellix_io.h"
#include "library/catalogue/catalogue.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "platform/storage/image_codec.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "support/creator_test.h"
#include "support/failing_disk.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

class CreatorJourneyTest : public CreatorTest {
 protected:
  static std::string ShownSegments() { return FindObject("SegmentCount")->Get<Label>()->Text(); }
  static int HelperLines() {
    // Without the parent the count is 0, the same as for a parent without children, so a result of
    // 0 does not tell the two apart.
    const SceneObject* parent = FindObject("HelperLines");
    return parent ? parent->GetTransform().ChildCount() : 0;
  }
  static std::size_t Designs() { return SaveLoad::GetCreatedMandalaColoringpageFileNames().size(); }

  /// Two rings, and lines between them whose ends fall short until they snap.
  void DrawWheel() {
    Draw("ToolEllipse", {{0, 0}, {150, 150}});
    Draw({{0, 0}, {400, 400}});
    // The ends are 12 short of the rings: 162 - 150 and 400 - 388. Once they snap, the copies of
    // this line close as many sectors between the rings as there are segments. The wheel counts as
    // three strokes for Undo, and ToolStraight stays chosen for a later Draw that names no tool.
    Draw("ToolStraight", {{0, 162}, {0, 388}});
  }
};

TEST_F(CreatorJourneyTest, ADesignIsColouredSavedReopenedAfterARestartAndDeleted) {
  StartInCreator(6);
  DrawWheel();
  driver->Pinch(ScreenPointOfDesign({100, 100}), 200, 500);
  Tap("OK");
  Tap("Yes");
  ASSERT_TRUE(driver->WaitUntil([] { return State().screen == "canvas"; }));
  WaitForCanvas(*driver);
  const std::string design = State().page;
  // Six sectors, the disc inside the inner ring and the ground outside the outer one make 8. Had
  // the lines not snapped, the sectors would run together and leave 3 areas.
  EXPECT_EQ(AreaCounter::AreaCountCreatedPages().at(design), 6 + 2);
  EXPECT_EQ(HelperLines(), 0);

  const std::string png = data.Content("createdMandala/" + design + ".png");
  const Bitmap picture = DecodeImage(Bytes(png.begin(), png.end()));
  const Vec2i centre = State().canvas / 2;
  // Across the outer ring, whose six copies lie on each other, wherever its edges fall within their pixels.
  for (int y = -10; y <= 10; ++y) {
    float width = 0;
    for (int x = 385; x < 415; ++x) {
      // Adding up alpha gives the true width even where an edge falls inside a pixel: alphas of
      // 128, 255 and 127 make 2 pixels. This close to the x-axis the ring is nearly vertical, so a
      // row crosses it squarely.
      const Color32 pixel = picture.At(centre.x + x, centre.y + y);
      EXPECT_EQ((pixel.r + pixel.g + pixel.b) * pixel.a, 0);
      width += pixel.a / 255.f;
    }
    EXPECT_NEAR(width, Creator().UnzoomedLineThickness(), 0.3) << y;
  }
  // Along it too: no seam, and nothing out of place.
  for (float angle = 0; angle < 360; angle += 0.1f) {
    // At a radius of 400 a step of 0.1 degrees is about 0.7 pixels, fine enough not to step over a
    // gap.
    const Vec2i onRing = Vec2(State().canvas) / 2.f + Rotated({400, 0}, angle);
    ASSERT_EQ(picture.At(onRing.x, onRing.y).a, 255) << angle;
  }
  EXPECT_EQ(picture.At(centre.x, centre.y + 80).a, 0) << "a helper line";

  // With six segments the lines stand at 30 and -30 degrees, so (280, 0) is in the middle of a
  // sector. The white points are the next sector, the disc and the ground outside, where a fill
  // that leaked would show.
  const auto expectOneFilledSector = [&] {
    EXPECT_THAT(ColorAt(Shot(), {280, 0}), IsColor(Color{1, 0, 0}, 100)) << "shaded red";
    for (Vec2 other : {Vec2(140, 240), {0, 0}, {460, 0}}) EXPECT_EQ(ColorAt(Shot(), other), kWhite.ToColor32());
    EXPECT_TRUE(IsInk({400, 0}));
  };
  DrawerMain::Instance()->ChangeCurColor(Color{1, 0, 0});
  TapCanvas(*driver, centre + Vec2i(280, 0));
  expectOneFilledSector();
  Tap("Home");
  Tap("Yes");
  driver->WaitFor("Gallery");

  Restart();
  const auto works = SaveLoad::GETSavedDrawingFileNames();
  ASSERT_EQ(works.size(), 1u);
  Tap("Gallery");
  const std::string composite = std::filesystem::path(works.begin()->first).stem();
  // The tile bears the name of the work without its ending, so "a_share" becomes "a". Without that
  // ending rfind gives npos and substr keeps the whole name.
  Tap(composite.substr(0, composite.rfind("_share")));
  WaitForCanvas(*driver);
  driver->Wait(2);
  expectOneFilledSector();
  Tap("Home");

  Tap("NewColoring");
  Tap("OwnDesign");
  Tap("DeleteDesign");
  Tap("Yes");
  Restart();
  Tap("NewColoring");
  driver->WaitFor("Santa");
  // Santa is waited for first, so that Reach fails because the category is missing and not because
  // the list has yet to appear.
  EXPECT_ANY_THROW(driver->Reach("OwnDesign"));
}

TEST_F(CreatorJourneyTest, TheCheckButtonOfThePanelIsActiveExactlyWhileThereIsADesign) {
  StartInCreator();
  const auto active = [&] { return driver->CanTouch("CreatorOK"); };
  EXPECT_FALSE(active());
  Draw({{0, 0}, {300, 300}});
  EXPECT_TRUE(active());
  Tap("Undo");
  EXPECT_FALSE(active());
  Draw({{0, 0}, {300, 300}});
  Tap("Clear"), Tap("Yes");
  EXPECT_FALSE(active());

  Draw({{0, 0}, {300, 300}});
  Tap("CreatorHome"), Tap("No");
  OpenCreator(*driver);
  EXPECT_FALSE(active());
}

TEST_F(CreatorJourneyTest, GoingHomeAsksOnlyWithADesignAndTheNextVisitStartsEmpty) {
  StartInCreator();
  EXPECT_FALSE(driver->CanTouch("CreatorOK"));
  Tap("Clear");
  EXPECT_EQ(State().popup, "none");
  Tap("CreatorHome");

  Log::SetEnabled(false);  // As in a release build: the design that a pause kept goes with a line all the same.
  // The refusal comes first, so that the second pass can show that it left neither ink nor a file
  // behind. The page that Yes keeps is needed after the loop, where DeleteDesign has to appear.
  for (const auto& [answer, designs] : {std::pair{"No", 0u}, {"Yes", 1u}}) {
    OpenCreator(*driver);
    EXPECT_FALSE(IsInk({150, 0}));
    DrawWheel();
    driver->Pause(), driver->Resume();
    LogCapture log;
    driver->Back();
    Tap(answer);
    driver->WaitFor("Design");
    EXPECT_EQ(Designs(), designs);
    const std::vector<std::string> lines = log.Take();
    // The pause has already written the design, so No has to delete a file and log that once,
    // while Yes deletes nothing.
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                      return line.find("design") != line.npos && line.find("is deleted") != line.npos;
                                    }),
              designs == 0 ? 1 : 0);
  }
  Tap("NewColoring");
  Tap("OwnDesign");
  driver->WaitFor("DeleteDesign");
}

TEST_F(CreatorJourneyTest, QuittingKeepsAnUnfinishedDesignButNotOneThatWasGivenUp) {
  StartInCreator();
  DrawWheel();
  Tap("Home"), Tap("No");
  Restart();
  // Opening the creator and quitting without a stroke must write nothing either, so the count
  // below covers both the refused design and the empty visit.
  OpenCreator(*driver);
  Restart();
  EXPECT_EQ(Designs(), 0u);

  OpenCreator(*driver);
  DrawWheel();
  Restart();
  EXPECT_EQ(Designs(), 1u);
  Tap("NewColoring"), Tap("OwnDesign");
  driver->WaitFor("DeleteDesign");
}

TEST_F(CreatorJourneyTest, APauseKeepsTheDesignOnDiskAsOnePageUntilTheUserGivesItUp) {
  StartInCreator();
  // True if there is exactly one page and the point, counted from the centre of its picture, is
  // opaque. A second page makes it false, so a later pause has to replace the page and not add
  // one.
  const auto kept = [&](Vec2i point) {
    const auto designs = SaveLoad::GetCreatedMandalaColoringpageFileNames();
    if (designs.size() != 1) return false;
    const Bitmap picture = DecodeImage(FileBytes(data.Path() / designs.begin()->first));
    return picture.At(picture.width / 2 + point.x, picture.height / 2 + point.y).a == 255;
  };
  DrawWheel();
  driver->Pause();
  EXPECT_TRUE(kept({400, 0}));
  driver->Resume();

  // Drawn at y = -450 and looked for at y = 450. The default of 12 segments is even, so a half
  // turn puts a copy there, and it does not matter which way y runs in the picture.
  Draw({{-100, -450}, {100, -450}});
  driver->Pinch(ScreenPointOfDesign({100, 100}), 200, 500);
  const auto view = State().canvasRect;
  driver->Pause();
  EXPECT_TRUE(kept({0, 450}));
  driver->Resume();
  EXPECT_EQ(State().popup, "none");
  EXPECT_EQ(State().canvasRect, view);

  // The three strokes of the wheel and the line after them make four. With nothing left,
  // CreatorHome asks no question and the page of the pauses has to go.
  for (int stroke = 0; stroke < 4; ++stroke) Tap("Undo");
  Tap("CreatorHome");
  driver->WaitFor("Design");
  EXPECT_EQ(Designs(), 0u);
  Tap("NewColoring");
  driver->WaitFor("Santa");
  EXPECT_FALSE(driver->CanTouch("OwnDesign"));
}

TEST_F(CreatorJourneyTest, WhatAPauseKeptOfADesignGoesOnEveryWayOutOnceNothingIsLeftOfIt) {
  const struct {
    const char* road;
    std::function<void()> take;
  } roads[]{
      {"all undone",
       [&] {
         // Three presses empty the wheel; the bound of 10 ends the loop should Undo have no
         // effect.
         for (int presses = 0; presses < 10 && !DrawerMain::Instance()->UndoStack().empty(); ++presses) Tap("Undo");
       }},
      {"cleared",
       [&] {
         Tap("Clear");
         Tap("Yes");
       }},
  };
  const struct {
    const char* exit;
    std::function<void()> take;
  } exits[]{
      {"home", [&] { Tap("CreatorHome"); }},
      {"a quit", [&] { Restart(); }},
      {"a pause and a quit",
       [&] {
         driver->Pause(), driver->Resume();
         Restart();
       }},
      // What a kill finds.
      {"a frame",
       [&] {
         driver->Step();
         EXPECT_EQ(Designs(), 0u);
         Tap("CreatorHome");
       }},
  };
  StartInCreator();
  // A pass of the loop begins by waiting for the Design button, so the creator is left once
  // beforehand.
  Tap("CreatorHome");
  for (const auto& [road, take] : roads) {
    for (const auto& [exit, leave] : exits) {
      SCOPED_TRACE(fmt::format("{}, then {}", road, exit));
      driver->WaitFor("Design");
      OpenCreator(*driver);
      DrawWheel();
      driver->Pause(), driver->Resume();
      ASSERT_EQ(Designs(), 1u);
      take();
      leave();
      driver->WaitFor("Design");
      EXPECT_EQ(Designs(), 0u);
    }
  }
}

TEST_F(CreatorJourneyTest, ADesignKeptAfterEveryFewStrokesIsThePictureOfAllAtOnce) {
  StartInCreator(8);
  // The file is read before Resume, so the picture is the one that lay on disk during the pause.
  const auto keptPicture = [&] {
    driver->Pause();
    const auto designs = SaveLoad::GetCreatedMandalaColoringpageFileNames();
    EXPECT_EQ(designs.size(), 1u);
    const Bitmap picture = DecodeImage(FileBytes(data.Path() / designs.begin()->first));
    driver->Resume();
    DrawerMain::Instance()->MarkDrawnOn();
    return picture;
  };
  // The count of inked pixels keeps two empty pictures from passing. The last two sums tell a soft
  // difference from one that moves a line: alphas of 140 and 160 lie on either side of 150 and
  // count in both, while 200 and 210 count only as differing.
  const auto expectAlike = [](const Bitmap& picture, const Bitmap& expected) {
    ASSERT_EQ(picture.width, expected.width);
    int differing = 0, inked = 0, maskDiffering = 0;
    for (int y = 0; y < expected.height; ++y) {
      for (int x = 0; x < expected.width; ++x) {
        const Color32 pixel = picture.At(x, y), wanted = expected.At(x, y);
        EXPECT_EQ(pixel.r + pixel.g + pixel.b, 0);
        inked += wanted.a > 150;
        differing += pixel.a != wanted.a;
        maskDiffering += (pixel.a > 150) != (wanted.a > 150);
      }
    }
    EXPECT_GT(inked, 10000);
    EXPECT_EQ(differing, 0) << "where soft edges of two strokes meet in a pixel";
    EXPECT_EQ(maskDiffering, 0) << "of the lines that a fill stops at";
  };
  // Strokes that cross those before them, kept in steps: at a pause, and all but the newest while the user rests.
  DrawWheel();
  keptPicture();
  Tap("ToolMirror");
  for (int stroke = 0; stroke < 12; ++stroke) Draw({Rotated({120, -40}, stroke * 3), Rotated({420, 10}, stroke * 2)});
  driver->Wait(1.5);
  Draw("ToolDiamond", {{0, 0}, {180, 260}});
  const Bitmap beforeLine = keptPicture();
  Draw("ToolStraight", {{-300, 100}, {300, 160}});
  const Bitmap inSteps = keptPicture();

  // A change to every stroke has them all drawn again.
  Creator().setAllLinesToSmallerWidth();
  Creator().setAllLinesToDefaultWidth();
  // The widths went down and back, so the strokes look as before, and the picture drawn in one go
  // has to match the one built up in steps.
  expectAlike(inSteps, keptPicture());
  // Ink that is already in the kept picture has to come out again with the stroke, without a trace
  // in the strokes it crossed.
  Tap("Undo");
  expectAlike(keptPicture(), beforeLine);
}

TEST_F(CreatorJourneyTest, EveryWayADesignBecomesAPageGivesThePageDrawnWholeHoweverMuchWasLaidInBefore) {
  const std::filesystem::path designs = data.Path() / "createdMandala";
  const std::vector<std::function<void()>> strokes = [&] {
    std::vector<std::function<void()>> all{[&] { DrawWheel(); }, [&] { Tap("ToolMirror"); }};
    for (int stroke = 0; stroke < 12; ++stroke) {
      // The index is captured by value, because the step runs after the loop that counts it has
      // ended.
      all.push_back([&, stroke] { Draw({Rotated({120, -40}, stroke * 3), Rotated({420, 10}, stroke * 2)}); });
    }
    all.push_back([&] { Draw("ToolDiamond", {{0, 0}, {180, 260}}); });
    all.push_back([&] { Draw("ToolStraight", {{-300, 100}, {300, 160}}); });
    return all;
  }();
  // The waits give the creator time to lay strokes in before the way out is taken. Without them
  // that work is left to the way out itself.
  const auto drawDesign = [&](bool rests) {
    StartInCreator(8);
    for (const auto& stroke : strokes) {
      stroke();
      if (rests) driver->Wait(1.5);
    }
  };
  const auto openForColouring = [&] {
    Tap("OK");
    Tap("Yes");
    ASSERT_TRUE(driver->WaitUntil([] { return State().screen == "canvas"; }));
  };
  // What the way out kept, as the next start finds it; then no design is left.
  const auto keptPage = [&] {
    if (driver) driver->Quit(), driver.reset();
    std::vector<std::filesystem::path> pages;
    for (const auto& file : std::filesystem::directory_iterator(designs)) pages.push_back(file.path());
    EXPECT_EQ(pages.size(), 1u);
    // If no page was kept, an empty bitmap makes the comparison fail later, and front() is not
    // called on an empty list.
    const Bitmap page = pages.empty() ? Bitmap{} : DecodeImage(FileBytes(pages.front()));
    // The next way out uses the same folder, and a page left in it would break the count of one
    // above.
    std::filesystem::remove_all(designs);
    return page;
  };

  drawDesign(false);
  // A change to every stroke has them all drawn again, whatever was laid in before.
  Creator().setAllLinesToSmallerWidth();
  Creator().setAllLinesToDefaultWidth();
  openForColouring();
  const Bitmap whole = keptPage();
  // This looks at the bytes of all channels, but in a black design only alpha can pass 150. It
  // stops the test if the reference is blank.
  ASSERT_GT(std::ranges::count_if(whole.pixels, [](std::uint8_t byte) { return byte > 150; }), 10000);

  const struct {
    const char* wayOut;
    bool rests;
    std::function<void()> take;
  } waysOut[] = {
      {"OK and Yes", true, openForColouring},
      {"OK and Yes without a rest", false, openForColouring},
      {"home and Yes", true, [&] { Tap("CreatorHome"), Tap("Yes"), driver->WaitFor("Design"); }},
      {"a pause", true, [&] { driver->Pause(); }},
      {"a pause without a rest", false, [&] { driver->Pause(); }},
      {"a pause while OK lays the strokes in", false,
       [&] {
         Tap("OK");
         Tap("Yes");
         // The pause has to fall while the strokes are still being laid in. With the canvas
         // already open, the case would no longer be the one it is named for.
         ASSERT_EQ(State().screen, "MandalCreator");
         driver->Pause();
       }},
      {"quitting", true, [&] { driver->Quit(); }},
      // More strokes than the picture leaves out for an undo.
      {"OK and Yes after strokes laid in were undone and drawn again", true,
       [&] {
         // Of the 16 steps the first is the wheel and the second just picks a tool, so 14 undos
         // take back the other 14 and leave the wheel.
         for (std::size_t undone = 0; undone < strokes.size() - 2; ++undone) Tap("Undo");
         // Begins at step 1 to pick the mirror tool again, as the last step left ToolStraight
         // chosen.
         for (std::size_t stroke = 1; stroke < strokes.size(); ++stroke) strokes[stroke]();
         openForColouring();
       }},
  };
  for (const auto& [wayOut, rests, take] : waysOut) {
    SCOPED_TRACE(wayOut);
    drawDesign(rests);
    take();
    const Bitmap kept = keptPage();
    ASSERT_EQ(kept.width, whole.width);
    EXPECT_TRUE(kept.pixels == whole.pixels) << "the lines that a fill stops at are those of the whole design";
  }
}

TEST_F(CreatorJourneyTest, TheWaitPanelShowsAndFramesGoOnWhileTheStrokesAreLaidInForThePage) {
  StartInCreator(24);
  for (int stroke = 0; stroke < 12; ++stroke) Draw({Rotated({20, 0}, stroke * 7), Rotated({500, 0}, stroke * 7 + 40)});
  Tap("OK");
  Tap("Yes");
  int frames = 0;
  // The state is checked before the step, so frame 0 is what the user sees right after Yes. The
  // loop ends once the page is on disk, and the bound of 300 stops it if that does not happen.
  for (; Designs() == 0; driver->Step(), ++frames) {
    ASSERT_LT(frames, 300);
    EXPECT_TRUE(PopupManager::Instance()->waitPanel->ActiveSelf()) << frames;
    EXPECT_EQ(State().popup, "none") << "the question went at once";
    EXPECT_EQ(State().screen, "MandalCreator");
  }
  EXPECT_GT(frames, 3) << "the page is written once its picture is whole";
  EXPECT_TRUE(driver->WaitUntil([] { return State().screen == "canvas"; }));
  EXPECT_EQ(Designs(), 1u);
}

TEST_F(CreatorJourneyTest, TheThumbnailOfADesignIsHeldOnlyWhileItMayShowWhicheverWayItBecameAPage) {
  // Those of the designs on disk that a page holds.
  const auto heldThumbnails = [] {
    InitColoringpageIndex& library = *InitColoringpageIndex::instance();
    const CategoryModel* designs = library.GetCategoryByType(ColoringPageCategoryType::OwnDesign);
    int held = 0;
    for (const auto& [path, written] : SaveLoad::GetCreatedMandalaColoringpageFileNames()) {
      const ColoringPagePtr page = library.GetColoringPageByName(std::filesystem::path(path).stem().string(), designs);
      held += page && page->Thumbnail();
    }
    return held;
  };
  // The pause comes last because it leaves the creator open: the taps after the loop go on from
  // there and turn that same design into a page for colouring.
  const std::pair<std::string_view, std::function<void()>> roads[] = {
      {"OK and Yes", [&] { Tap("OK"), Tap("Yes"), driver->WaitUntil([] { return State().screen == "canvas"; }); }},
      {"home and Yes", [&] { Tap("CreatorHome"), Tap("Yes"), driver->WaitFor("Design"); }},
      {"a pause", [&] { driver->Pause(), driver->Resume(); }},
  };
  Start();
  std::size_t designs = 0;
  for (const auto& [road, take] : roads) {
    SCOPED_TRACE(road);
    if (State().screen == "canvas") Tap("Home");
    OpenCreator(*driver);
    EXPECT_EQ(heldThumbnails(), 0) << "none shows in the creator";
    DrawWheel();
    take();
    EXPECT_EQ(Designs(), ++designs);
  }
  Tap("OK"), Tap("Yes");
  ASSERT_TRUE(driver->WaitUntil([] { return State().screen == "canvas"; }));
  EXPECT_EQ(heldThumbnails(), 0);

  Tap("Home");
  Tap("NewColoring");
  Tap("OwnDesign");
  driver->Wait(2);
  EXPECT_EQ(heldThumbnails(), 3) << "as their tiles show";
}

TEST_F(CreatorJourneyTest, ADesignThatCannotBeWrittenStaysInTheCreator) {
  StartInCreator();
  DrawWheel();
  // The user is told why: room is asked for only where the disk is full.
  const struct {
    const char* exit;
    FailingDisk::Fault fault;
    const char* told;
  } cases[]{
      {"CreatorOK", FailingDisk::Fault::NoSpace,
       "Your picture could not be saved. Please ask a grown-up to free up some space on this device."},
      {"CreatorHome", FailingDisk::Fault::NoSpace,
       "Your picture could not be saved. Please ask a grown-up to free up some space on this device."},
      {"CreatorOK", FailingDisk::Fault::InputOutput,
       "Your picture could not be saved, because this device could not write it."},
  };
  // The cases share one design, so a failed save has to leave it whole, or the next case would
  // have nothing to save.
  for (const auto& [exit, fault, told] : cases) {
    SCOPED_TRACE(exit);
    FailingDisk::Install(0, FailingDisk::kForGood, fault);
    Tap(exit);
    Tap("Yes");
    ASSERT_TRUE(driver->WaitUntil([] { return State().popup == "Notification"; }));
    EXPECT_EQ(PopupManager::Instance()->notificationText->Text(), told);
    Tap("Understood");
    driver->Wait(1);
    EXPECT_EQ(State().screen, "MandalCreator");
    EXPECT_TRUE(IsInk({150, 0}));
    EXPECT_EQ(State().undo, 3);
  }

  FailingDisk::Install(0, 0);
  Tap("OK");
  Tap("Yes");
  EXPECT_TRUE(driver->WaitUntil([] { return State().screen == "canvas"; }));
  EXPECT_EQ(Designs(), 1u);
}

TEST_F(CreatorJourneyTest, TheSliderSetsTheSegmentsOfLaterStrokesAndClearingTakesAllAway) {
  ConfigureRemote(R"({"ui_version_for_coloring": "UI2020"})");
  StartInCreator();
  ASSERT_TRUE(FindObject("GUI2020")) << "the other journeys have the newer layout";
  EXPECT_EQ(ShownSegments(), "12");
  EXPECT_EQ(HelperLines(), 12);
  Draw("ToolStraight", {{100, 0}, {200, 0}});
  ChooseSegments(*driver, 1);
  EXPECT_EQ(HelperLines(), 0);
  ChooseSegments(*driver, 3);
  EXPECT_EQ(ShownSegments(), "3");
  Draw("ToolFreehand", {{300, 0}, {400, 0}});
  // The first line was drawn with 12 segments, so it has a copy at 360 / 12 = 30 degrees and keeps
  // it now that the count is 3. The second has copies 120 degrees apart, so it shows at 120 and
  // not at 30.
  EXPECT_TRUE(IsInk(Rotated({150, 0}, 30)));
  EXPECT_FALSE(IsInk(Rotated({350, 0}, 30)));
  EXPECT_TRUE(IsInk(Rotated({350, 0}, 120)));

  EXPECT_TRUE(driver->CanTouch("Home") && driver->CanTouch("OK"));
  Tap("Clear");
  Tap("Yes");
  driver->Wait(1);
  EXPECT_FALSE(IsInk({150, 0}) || IsInk({350, 0}));
  EXPECT_TRUE(Creator().AllPointsInLines().IsEmpty());
  EXPECT_FALSE(driver->CanTouch("OK"));
}

TEST_F(CreatorJourneyTest, TheRemoteSegmentCountIsKeptWithinTheSlider) {
  Start();
  // Both values lie outside 1 to 24: -3 is raised to 1, and 5000000000, which does not fit a
  // 32-bit int, is lowered to 24.
  for (const auto& [remote, segments] : {std::pair{"-3", 1}, {"5000000000", 24}}) {
    ConfigureRemote(fmt::format(R"({{"defaultNoOfSegmentsForMandalaCreator": {}}})", remote));
    driver->GetClock().Advance(24 * 3600);
    Restart();
    OpenCreator(*driver);
    EXPECT_EQ(Creator().NumberOfSegments(), segments);
    EXPECT_EQ(ShownSegments(), std::to_string(segments));
  }
}

}  // namespace
}  // namespace tinsel
