/*
 * Runs the app and follows a drawing through its life: opening a page, painting, leaving for the
 * index screen, reopening and the delayed clean-up. Results are read from the screen's pixels,
 * from State() and from the two events that RecordEvents collects. Several tests act in the middle
 * of a load, an animation or a clean-up, so the lengths of their waits are part of what they test.
 */
#include "canvas/coloring.h"

#include "canvas/canvas_background.h"
#include "canvas/current_drawing_model.h"
#include "foundation/set_performance.h"
#include "library/coloring_page_model.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/sprite_renderer.h"
#include "screens/window_manager.h"
#include "support/canvas_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

class ColoringTest : public CanvasTest {
 protected:
  static ColoringPagePtr Page(std::string name, ColoringPageTypes type = ColoringPageTypes::CleanColoringPage) {
    return std::make_shared<ColoringPageModel>(std::move(name), nullptr, type);
  }
  static void Open(ColoringPagePtr page) { Coloring::Instance()->StartNormalColoring(std::move(page), false, true); }
  static void GoHome() { WindowManager::instance()->SwitchToPage(ScreenType::index); }

  // Handlers are added after the start of the app, and the order in which the two names arrive
  // matters to the tests.
  void RecordEvents() {
    Coloring::OnStartNewDrawing.Add([this] { events.push_back("start"); });
    Coloring::OnNewColoringPageFullyLoaded.Add([this] { events.push_back("loaded"); });
  }

  std::vector<std::string> events;
};

TEST_F(ColoringTest, APageOpensOnceAsACopyAndFillsTheViewport) {
  Start();
  RecordEvents();
  const ColoringPagePtr page = Page("grid");
  Open(page);
  // Asks for another page while the first is loading, and again below once it is open. Both
  // requests must be ignored, so just one pair of events arrives.
  Open(Page("other"));
  WaitForCanvas(*driver);
  Open(Page("other"));
  driver->Wait(1);

  EXPECT_THAT(events, ElementsAre("start", "loaded"));
  EXPECT_EQ(State().page, "grid");
  // Same name but another object: the drawing works on a copy and leaves the caller's page alone.
  EXPECT_NE(Coloring::CurrentPage(), page);
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::fill);

  const Rect viewport = Rect::Around(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners());
  EXPECT_EQ(State().canvas.x, 1100);
  EXPECT_LT(glm::distance(State().canvasRect.Min(), viewport.Min()), 2);
  EXPECT_LT(glm::distance(State().canvasRect.Max(), viewport.Max()), 2);

  const Vec2i crossing = CanvasPixelOfPage({300, 200});
  EXPECT_THAT(ColorOnScreenAt(crossing), IsColor(kBlack));
  // The flags lie row by row, so the index is x plus y times the canvas width of 1100.
  EXPECT_TRUE(Coloring::Instance()->BoolReadingColor()[crossing.x + crossing.y * 1100]);
  // A shift of a fifth of a screen pixel must still lead back to the same canvas pixel.
  EXPECT_EQ(Coloring::getPositionOnCanvasFromScreenPosition(ScreenPointOf(crossing) - 0.2f), crossing);
}

TEST_F(ColoringTest, APageThatCannotBeLoadedGivesWayToABlankSheetAndAWorkWithoutFilesToItsPage) {
  Start();
  RecordEvents();
  Open(Page("missing"));
  driver->Wait(1);
  EXPECT_FALSE(Coloring::Instance()->BusyLoadingColoringPage());
  EXPECT_FALSE(WindowManager::instance()->BlockAllUserInputPanel->ActiveSelf());
  EXPECT_TRUE(Drawer().DrawingEnabled());
  EXPECT_TRUE(Coloring::CurrentPage()->IsClearColoringPage());
  EXPECT_EQ(State().popup, "Notification");
  // A page that fails to load announces its start but not that it is fully loaded.
  EXPECT_THAT(events, ElementsAre("start"));
  Tap("Understood");
  GoHome();

  // The page is marked as saved work, yet no files were saved for it, so the plain page opens with
  // a notification.
  Open(Page("grid", ColoringPageTypes::LoadedColoringPage));
  WaitForCanvas(*driver);
  EXPECT_EQ(State().popup, "Notification");
  EXPECT_EQ(State().page, "grid");
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::fill);
  // The list still holds the start of the failed page from the first half.
  EXPECT_THAT(events, ElementsAre("start", "start", "loaded"));
}

TEST_F(ColoringTest, AMysteryPageIsALibraryPageToFill) {
  Start();
  Tap("Mystery");
  Tap("Yes");
  WaitForCanvas(*driver);
  EXPECT_TRUE(Coloring::CurrentPage()->IsMysteryDrawing());
  EXPECT_EQ(WindowManager::instance()->CurrentScreenName(), ScreenName::Mystery);
  EXPECT_EQ(State().popup, "none");
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::fill);
}

TEST_F(ColoringTest, SavedWorkOpensAtTheSizeThatItsLayerCallsFor) {
  StartOnGrid();
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(1, 1));
  driver->Wait(1);
  // Taken before leaving, to compare with what the composite brings back in the last case.
  const Color painted = Color::From(ColorOnScreenAt(Cell(1, 1)));
  const Vec2i saved = State().canvas;
  GoHome();
  driver->Wait(1);
  const ColoringPagePtr work = Coloring::CurrentPage();
  const std::string layerFile = Coloring::CurrentDrawing()->FullPathFilename + "_clean.png";

  // Each case overwrites the saved layer with plain blue of another size and opens the work again.
  // 500 by 600 is enlarged in proportion to 1112 by 1334. 1100 by 300 stays as it is, since its
  // width already fits the new format.
  const struct {
    const char* what;
    Vec2i layer, canvas;
  } cases[] = {{"from another screen", {1100, 1500}, {1100, 1500}},
               {"old format", {500, 600}, {1112, 1334}},
               {"lower than its page", {1100, 300}, {1100, 300}},
               {"too thin to be scaled, so that the composite stands in", {2, 4000}, saved}};
  for (const auto& [what, layer, canvas] : cases) {
    SCOPED_TRACE(what);
    const Bytes png = EncodePng(Bitmap::Filled(layer.x, layer.y, TextureFormat::RGB24, kBlue.ToColor32()));
    data.Put(layerFile, std::string(png.begin(), png.end()));
    Open(work);
    driver->Wait(2);
    ASSERT_TRUE(Drawer().DrawingEnabled());
    EXPECT_EQ(State().canvas, canvas);
    EXPECT_FALSE(Drawer().BoolCanvasClear());
    // Picks out the last case by its canvas, which works as long as no other row expects the size
    // that was saved.
    if (canvas == saved) {
      Tap("Understood");
      driver->Wait(1);
      EXPECT_THAT(ColorOnScreenAt(Cell(1, 1)), IsColor(painted, 4));
      // Blue here would mean that the unusable layer had been shown after all.
      EXPECT_THAT(ColorOnScreenAt(Cell(4, 4)), IsColor(kWhite));
    } else {
      EXPECT_THAT(ColorOnScreenAt(Cell(4, 4)), IsColor(kBlue));
      TapCanvas(*driver, Cell(4, 4));
      // Blue has next to no red, so a high value shows that the tap has filled the cell. The
      // neighbour must stay blue, which shows that the lines still bound the fill at this canvas
      // size.
      EXPECT_GT(ColorOnScreenAt(Cell(4, 4)).r, 200);
      EXPECT_THAT(ColorOnScreenAt(Cell(5, 4)), IsColor(kBlue));
      Undo();
    }
    GoHome();
    driver->Wait(1);
  }
}

TEST_F(ColoringTest, ASlowDeviceDrawsBakedLinesUntilTheNextPage) {
  StartOnGrid();
  const CanvasBackground& background = *CanvasBackground::Instance();
  // Raises the event by hand, so the test does not depend on the speed of the machine.
  SetPerformance::OnDeviceGotSlow();
  EXPECT_EQ(background.CleanColoringPageRenderer().GetMaterial(), background.ColoringPageFastMaterialAfterBake);
  EXPECT_THAT(ColorOnScreenAt(CanvasPixelOfPage({300, 250})), IsColor(kBlack));
  // Six pixels beside the line the page is white again, so baking has neither moved nor thickened
  // it much.
  EXPECT_THAT(ColorOnScreenAt(CanvasPixelOfPage({306, 250})), IsColor(kWhite));

  GoHome();
  OpenPage(*driver, "grid");
  // The switch lasts for one drawing; the next page starts with the main material.
  EXPECT_EQ(background.CleanColoringPageRenderer().GetMaterial(), background.ColoringPageMainMaterial);
}

TEST_F(ColoringTest, TheCanvasIsEmptiedAWhileAfterItIsLeft) {
  StartOnGrid();
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(1, 1));
  GoHome();
  // Three seconds cover the delay of the clean-up, which takes the undo steps and the page's
  // sprite with it.
  driver->Wait(3);
  EXPECT_EQ(State().undo, 0);
  EXPECT_EQ(CanvasBackground::Instance()->CleanColoringPageSprite(), nullptr);
}

TEST_F(ColoringTest, ASavedSheetThatIsReopenedAtOnceSurvivesTheCleanUp) {
  StartOnBlankSheet();
  Drawer().ChangeCurColor(kRed);
  DragOnCanvas({{200, 500}, {800, 500}});
  const Color32 stroke = ColorOnScreenAt({500, 500});
  GoHome();
  // Shorter than the delay of the clean-up, which is therefore still to come when the sheet is
  // reopened.
  driver->Wait(0.5);

  // Added this late so that the first opening of the sheet is not recorded.
  RecordEvents();
  Open(Coloring::CurrentPage());
  driver->Wait(3);
  // For a sheet opened again at once the loaded event comes first, the reverse of a page that is
  // opened fresh.
  EXPECT_THAT(events, ElementsAre("loaded", "start"));
  EXPECT_FALSE(Drawer().BoolCanvasClear());
  EXPECT_THAT(ColorOnScreenAt({500, 500}), IsColor(Color::From(stroke), 8));
}

TEST_F(ColoringTest, LeavingDuringTheOpeningAnimationDoesNotSpoilTheNextDrawing) {
  Start();
  Open(Page("grid"));
  // Long enough for the opening animation to have begun, but not to have ended.
  driver->Wait(0.2);
  GoHome();
  OpenBlankSheet(*driver);
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, {100, 200});
  EXPECT_EQ(State().undo, 1);
  // The corners stored for the drawing must be those of the canvas on screen, with nothing left
  // over from the animation that was cut off.
  EXPECT_EQ(Rect::Around(Coloring::CurrentDrawing()->DrawingWorldSpaceCornersZoomedOut), State().canvasRect);
}

TEST_F(ColoringTest, LinesAreCrispAtFullZoomAndFillsMeetThemWithoutAHalo) {
  StartOnGrid();
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(4, 4));
  // Half a cell to the right of the cell's middle, which is where its border runs.
  const Vec2i line = Cell(4, 4) + Vec2i(kCell / 2, 0);
  driver->Pinch(ScreenPointOf(line), 100, 900);
  driver->Wait(1);
  // More than six screen pixels to a canvas pixel, enough to make blur or a gap beside the line
  // visible.
  ASSERT_GT(State().canvasRect.width, 6 * State().canvas.x);

  // From within the red cell, over the line, into the white one.
  const Bitmap shot = Shot();
  const Vec2i middle = ScreenPointOf(line);
  int soft = 0;
  for (int dx = 0; dx <= 60; ++dx) {
    const Color32 inside = shot.At(middle.x - dx, middle.y), outside = shot.At(middle.x + dx, middle.y);
    // Red and black are both low in green, so green above the level of the plain red 70 pixels out
    // means that white shows between fill and line.
    EXPECT_LE(inside.g, shot.At(middle.x - 70, middle.y).g + 4) << "a halo at " << dx;
    // Black, grey and white have equal red and green; a difference means that the fill has leaked
    // across.
    EXPECT_NEAR(outside.r, outside.g, 4) << "colour beyond the line at " << dx;
    // Counts pixels that are neither black nor white. None would be a jagged edge and more than
    // two a blurred one.
    soft += outside.g > 10 && outside.g < 245;
  }
  EXPECT_THAT(soft, testing::AnyOf(1, 2));
}

}  // namespace
}  // namespace tinsel
