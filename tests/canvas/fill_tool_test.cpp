/*
 * Drives the fill tool through the running app with taps, long presses, the eraser and undo, and
 * reads the results from screenshots. Several accounts are held against each other: the picture on
 * screen, the marks in the drawing's save data, and a progress count that the fixture keeps from
 * the tool's events. Fills use the plain effect unless a test picks another, so that colours can
 * be compared exactly. The later tests turn to the eye dropper, which takes over a long press
 * where there is a colour to pick.
 */
#include <random>

#include "canvas/coloring.h"
#include "canvas/coloring_combiner.h"
#include "canvas/current_drawing_model.h"
#include "canvas/eye_dropper.h"
#include "canvas/eye_dropper_view.h"
#include "canvas/fill_drawer.h"
#include "library/coloring_page_model.h"
#include "platform/scene/input.h"
#include "platform/ui/image.h"
#include "startup/settings_theme.h"
#include "support/canvas_test.h"

namespace tinsel {
namespace {

int Difference(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class FillToolTest : public CanvasTest {
 protected:
  static FillDrawer& Tool() { return *FillDrawer::Instance(); }
  static std::vector<int>& Marks() {
    return Coloring::CurrentDrawing()->CurrentDrawinSaveData.AreasMarkedAsColoredPixelIDs.value();
  }

  /// With plain fills, so that the pixels have exactly the chosen colour.
  void StartPlain() {
    StartOnGrid();
    Tool().SetCurrentFloodFillEffectValues({});
    // A recolour is expected to raise neither event, so the count stays at the number of coloured
    // areas.
    FillDrawer::OnNewAreaFill.Add([this] { ++progress; });
    FillDrawer::OnAreaErase.Add([this] { --progress; });
  }

  void Fill(Vec2i pixel, Color color) {
    Drawer().ChangeCurColor(color);
    TapCanvas(*driver, pixel);
  }

  void Erase(Vec2i pixel) {
    // The button toggles: the second tap puts the eraser away, so that a following Fill paints.
    Tap("Eraser");
    TapCanvas(*driver, pixel);
    Tap("Eraser");
  }

  /// The current colour after a long press, which starts out as black.
  Color Pick(Vec2i pixel) {
    Drawer().ChangeCurColor(kBlack);
    driver->Hold(ScreenPointOf(pixel), 0.7);
    driver->Wait(0.7);
    return Drawer().CurColor();
  }

  /// A pause saves at once.
  void SaveAndReopen() {
    driver->Pause();
    driver->Resume();
    Tap("Home");
    Tap("Gallery");
    Tap(Coloring::CurrentPage()->Name);
    WaitForCanvas(*driver);
    Tool().SetCurrentFloodFillEffectValues({});
  }

  int progress = 0;
};

TEST_F(FillToolTest, FillsRecoloursAndErasesAndUndoesEachInTurn) {
  StartPlain();
  const Vec2i cell = Cell(3, 4);
  // Each entry holds the colour and the count after that many steps; white stands for an erased or
  // untouched cell.
  const std::pair<Color, int> steps[] = {{kWhite, 0}, {kRed, 1}, {kBlue, 1}, {kWhite, 0}, {kGreen, 1}};
  const auto expectStep = [&](int step) {
    const Bitmap shot = Shot();
    // The first sample lies near the cell's corner, the second across the line in the neighbour,
    // so both a fill that stops short and one that leaks are seen.
    EXPECT_THAT(ColorOnScreenAt(shot, cell + 44), IsColor(steps[step].first)) << step;
    EXPECT_THAT(ColorOnScreenAt(shot, cell + Vec2i{56, 0}), IsColor(kWhite)) << step;
    EXPECT_EQ(progress, steps[step].second) << step;
    EXPECT_EQ(State().undo, step);
  };

  for (int step = 1; step <= 4; ++step) {
    steps[step].first == kWhite ? Erase(cell) : Fill(cell, steps[step].first);
    expectStep(step);
  }
  EXPECT_EQ(FindObjectsWithTag("FillObject").size(), 1u);
  for (int step = 3; step >= 0; --step) {
    Undo();
    expectStep(step);
  }
  EXPECT_EQ(FindObject("fillObject_1"), nullptr);

  Fill(cell, kRed);
  expectStep(1);
}

TEST_F(FillToolTest, AFillShowsItsColourAtItsOpacityAndCountsExactlyWhenItShows) {
  StartPlain();
  const auto& effects = SettingsTheme::FillEffects();
  const float tiles = float(State().canvas.x) / 150;
  const struct {
    const char* name;
    FloodFillEffectModel effect;
    FloodFillPatternModel pattern;
  } kinds[] = {
      {"flat", {}, {}},
      {"gradient", effects[1], {}},
      {"bevel", effects[3], {}},
      {"outline", effects[4], {}},
      {"pattern", {}, {FloodFillPatternType::dots, tiles, 1, true}},
  };
  // Blue shows at the least opacity; the light grey at 0.02 rounds away to the white of the page.
  const Color colors[] = {kBlue, {0.9f, 0.9f, 0.9f}};
  const Vec2i cell = Cell(3, 4);
  std::vector<Vec2i> area;
  for (int y = -42; y <= 42; y += 6) {
    for (int x = -42; x <= 42; x += 6) area.push_back(cell + Vec2i{x, y});
  }

  for (const auto& [name, effect, pattern] : kinds) {
    Tool().SetCurrentFloodFillEffectValues(effect);
    Tool().SetCurrentFloodFillPatternValues(pattern);
    for (const Color color : colors) {
      // The opaque fill is the reference: its pixels are read once, then it is undone before the
      // fainter ones are tried.
      Fill(cell, color);
      std::vector<Color32> opaque;
      const Bitmap opaqueShot = Shot();
      for (const Vec2i& pixel : area) opaque.push_back(ColorOnScreenAt(opaqueShot, pixel));
      Undo();

      for (const float opacity : {0.f, 0.02f, 0.05f, 0.3f, 0.46f, 0.7f, 1.f}) {
        // Over the white page, every pixel of the area is the opaque fill's at that opacity.
        const auto expectShown = [&](const char* road) {
          SCOPED_TRACE(fmt::format("{} {} at {}, {}", name, color.r, opacity, road));
          const Bitmap shot = Shot();
          bool changed = false;
          int wrong = 0;
          std::string first;
          for (std::size_t i = 0; i < area.size(); ++i) {
            const Color32 seen = ColorOnScreenAt(shot, area[i]);
            // At 0.3, for example, a channel that is 0 in the opaque fill is wanted at 255 * 0.7,
            // about 178.
            const Color32 wanted = Lerp(kWhite, Color::From(opaque[i]), opacity).ToColor32();
            if (Difference(seen, wanted) > 2 && wrong++ == 0)
              first = testing::PrintToString(seen) + " for " + testing::PrintToString(wanted);
            changed |= seen != kWhite.ToColor32();
          }
          EXPECT_EQ(wrong, 0) << "of " << area.size() << " pixels, the first " << first;
          if (color == kBlue && opacity > 0) {
            EXPECT_TRUE(changed);
          }
          if (opacity == 0) {
            EXPECT_FALSE(changed);
          }
          // What counts as work follows from what was seen on screen, so a faint fill that rounds
          // away to white must not count either.
          EXPECT_EQ(Drawer().HoldsUsersWork(), changed);
          EXPECT_EQ(driver->CanTouch("OK"), changed);
          EXPECT_EQ(progress, changed ? 1 : 0);
          EXPECT_EQ(std::ssize(Marks()), changed ? 1 : 0);
        };
        Fill(cell, color.WithAlpha(opacity));
        expectShown("a new fill");
        Undo();
        EXPECT_EQ(progress, 0);
        EXPECT_FALSE(Drawer().HoldsUsersWork());

        Fill(cell, kRed);
        Fill(cell, color.WithAlpha(opacity));
        expectShown("a recolour");
        // The undos run back from red to the shade under test, to red and to the empty cell. At
        // opacity 0 the shade has no progress, so undoing it has to bring the 1 back.
        Fill(cell, kRed);
        Undo();
        expectShown("an undone recolour");
        Undo();
        EXPECT_EQ(progress, 1);
        Undo();
      }
    }
  }
}

TEST_F(FillToolTest, AFillSpreadsFromTheFingerAndAQuickSecondOneEndsOnTop) {
  StartPlain();
  // The points are 80 pixels apart in both directions, so the spreading colour reaches them at
  // different times.
  const Vec2i near = Cell(3, 4) - 40, far = Cell(3, 4) + 40;
  Drawer().ChangeCurColor(kRed);
  driver->Tap(ScreenPointOf(near));
  driver->Wait(0.1);
  EXPECT_THAT(ColorOnScreenAt(near), IsColor(kRed));
  EXPECT_THAT(ColorOnScreenAt(far), IsColor(kWhite));

  Drawer().ChangeCurColor(kGreen);
  driver->Tap(ScreenPointOf(near));
  Fill(near, kBlue);
  EXPECT_THAT(ColorOnScreenAt(far), IsColor(kBlue));
}

TEST_F(FillToolTest, ATapOnALineFillsTheNearerAreaAndOneOnTheCanvasEdgeNothing) {
  StartPlain();
  Fill(Cell(3, 4) + Vec2i{48, 0}, kRed);
  EXPECT_THAT(ColorOnScreenAt(Cell(3, 4)), IsColor(kRed));
  // The same area has to be chosen again, although it is coloured now and its neighbour is still
  // empty.
  Fill(Cell(3, 4) + Vec2i{48, 0}, kBlue);
  EXPECT_THAT(ColorOnScreenAt(Cell(3, 4)), IsColor(kBlue));
  EXPECT_THAT(ColorOnScreenAt(Cell(4, 4)), IsColor(kWhite));

  Fill({0, 300}, kRed);
  // The count stays at the two fills above, so a tap that fills nothing leaves no step to undo.
  EXPECT_EQ(State().undo, 2);
}

TEST_F(FillToolTest, ProgressAndTheDropperFollowThePictureThroughAnyMix) {
  ConfigureRemote(R"({"inapp_review_enablefromsession": -1})");  // This takes minutes.
  StartPlain();
  Tool().largestId = 20;  // Numbers have to be used again.
  std::mt19937 random(4);
  const Color colors[] = {kRed, kGreen, kBlue, kWhite};
  std::vector<Vec2i> areas{{20, 300}};
  for (int i = 0; i < 15; ++i) areas.push_back(Cell(1 + i % 5, 2 + i / 5));

  for (int action = 1; action <= 420 && !HasFailure(); ++action) {
    const Vec2i area = areas[random() % areas.size()];
    // Of nine draws two undo, one erases and six paint. One colour in four is white, which counts
    // as uncoloured.
    const unsigned kind = random() % 9;
    if (kind < 2) {
      Undo();
    } else {
      // Without waiting for the last fill to spread.
      Tool().SetEraserActivated(kind == 2);
      Drawer().ChangeCurColor(colors[random() % 4]);
      driver->Tap(ScreenPointOf(area));
    }
    // By now so many steps have been taken that the combiner has run, so reopening is tested on a
    // picture with combined fills.
    if (action == 260) {
      ASSERT_TRUE(ColoringCombiner::IsColoringCombined());
      SaveAndReopen();
    }
    if (action % 10 != 0) continue;

    driver->Wait(0.7);
    const Bitmap shot = Shot();
    int colored = 0;
    for (const Vec2i& pixel : areas) {
      const Color known = EyeDropper::Instance()->GetColorForPositionOnCanvas(pixel);
      EXPECT_THAT(ColorOnScreenAt(shot, pixel), IsColor(known)) << action;
      colored += known != kWhite;
    }
    EXPECT_EQ(progress, colored) << action;
    EXPECT_EQ(std::ssize(Marks()), colored) << action;
  }
}

TEST_F(FillToolTest, AFillThatIsStillSpreadingIsSavedWholeAndStrayMarksAreIgnored) {
  StartPlain();
  Drawer().ChangeCurColor(kRed);
  driver->Tap(ScreenPointOf({20, 300}));
  // Neither number is a pixel of the canvas: one is negative, the other over a billion.
  Marks().insert(Marks().end(), {-5, 1 << 30});
  SaveAndReopen();
  // The far corner belongs to the same area around the cells, so a fill that was saved half spread
  // would show here.
  const Vec2i far = State().canvas - 20;
  EXPECT_THAT(ColorOnScreenAt(far), IsColor(kRed));

  Erase(far);
  EXPECT_EQ(progress, 0);
  Undo();
  EXPECT_EQ(progress, 1);
}

TEST_F(FillToolTest, ALongPressPicksTheColourUnderTheFingerWithoutFilling) {
  StartPlain();
  Fill(Cell(2, 2), kRed);
  Fill(Cell(3, 2), kBlue);
  std::vector<Color> picks;
  EyeDropper::OnColorPickedByEyedropper.Add([&](Color color) { picks.push_back(color); });

  EXPECT_EQ(Pick(Cell(2, 2)), kRed);
  const Ref<EyeDropperView> view = EyeDropper::Instance()->EyeView();
  EXPECT_FALSE(view->Object().ActiveSelf());

  // The pick follows the finger, keeps its colour over bare paper, and ends with a change of tool.
  Input::FingerDown(1, ScreenPointOf(Cell(2, 2)));
  driver->Wait(0.7);
  // The first move goes to blue and the second to bare paper, which offers no colour, so blue
  // remains.
  for (const Vec2i& pixel : {Cell(3, 2), Cell(5, 2)}) {
    Input::FingerMove(1, ScreenPointOf(pixel));
    driver->Wait(0.5);
  }
  EXPECT_THAT(Shot().At(ScreenPointOf(Cell(5, 2)).x, view->colorIndicator->GetTransform().WorldRect().Center().y),
              IsColor(kBlue));
  EXPECT_EQ(State().undo, 2);
  // The finger is still down: the change of tool ends the pick, which reports its last colour once
  // and not at every move.
  Drawer().ChangeDrawingModeToLine(true);
  EXPECT_THAT(picks, testing::ElementsAre(kRed, kBlue));
  EXPECT_FALSE(EyeDropper::Instance()->EyeDropperBusy());
}

TEST_F(FillToolTest, APickThatIsInterruptedEndsAndPaintsNothing) {
  StartPlain();
  Fill(Cell(2, 2), kRed);
  Fill(Cell(3, 2), kBlue);
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"the focus is lost", [&] { driver->GetApp().SetFocus(false); }}, {"a popup opens", [&] { driver->Back(); }}};
  for (const auto& [what, interrupt] : interruptions) {
    SCOPED_TRACE(what);
    Input::FingerDown(1, ScreenPointOf(Cell(2, 2)));
    driver->Wait(0.7);
    Input::FingerMove(1, ScreenPointOf(Cell(3, 2)));
    driver->Step();
    ASSERT_TRUE(EyeDropper::Instance()->EyeDropperBusy());
    interrupt();
    // The finger lifts after the interruption, and this late release must neither pick nor fill.
    Input::FingerUp(1);
    driver->Wait(1);
    EXPECT_FALSE(EyeDropper::Instance()->EyeView()->Object().ActiveSelf());
    EXPECT_EQ(Drawer().CurColor(), kBlue);
    EXPECT_EQ(State().undo, 2);
  }
}

TEST_F(FillToolTest, InTheDroppersButtonModeEveryTouchPicksAndNoneFills) {
  StartPlain();
  Fill(Cell(2, 2), kRed);
  Drawer().EyeDropperEnabledByButton = true;
  // Bare paper offers nothing to pick, so the blue set by Fill stays; the tap still makes no fill.
  Fill(Cell(5, 5), kBlue);
  EXPECT_EQ(Drawer().CurColor(), kBlue);
  DragOnCanvas({Cell(5, 5), Cell(2, 2)});
  EXPECT_EQ(Drawer().CurColor(), kRed);
  Fill(Cell(2, 2), kGreen);
  EXPECT_EQ(Drawer().CurColor(), kRed);
  EXPECT_EQ(State().undo, 1);
}

TEST_F(FillToolTest, TheTestOfBetaBuildsFillsEveryArea) {
  options.engine.version = "1.0.1";
  StartPlain();
  Tool().testFillAll();
  driver->Wait(5);
  // Ten by eight cells and the one area around them make 81.
  EXPECT_EQ(progress, 10 * 8 + 1);
}

TEST_F(FillToolTest, ALongPressFillsWhereThereIsNothingToPick) {
  StartPlain();
  // Black is the colour that was set before, so nothing was picked, and the press went on to fill
  // the cell with it.
  EXPECT_EQ(Pick(Cell(5, 5)), kBlack);
  EXPECT_THAT(ColorOnScreenAt(Cell(5, 5)), IsColor(kBlack));

  // Without the colours saved by id the dropper has nothing to look up after reopening, and has to
  // be disabled.
  Coloring::CurrentDrawing()->CurrentDrawinSaveData.EyeDropperColorsOnID.reset();
  SaveAndReopen();
  EXPECT_TRUE(EyeDropper::Instance()->EyeDropperDisabled());
}

TEST_F(FillToolTest, RemoteDefaultsOutsideTheTablesFallBack) {
  ConfigureRemote(R"({"defaultFillEffectIndex": 10, "patternScenario": -1, "defaultFillPatternIndex": 5})");
  StartOnGrid();
  EXPECT_EQ(Tool().CurrentFloodFillEffectValues().Name, "Gradient Normal");
  // Scenario -1 falls back to table 0, while index 5 is valid there and is kept.
  EXPECT_EQ(Tool().CurrentFloodFillPatternValues(), SettingsTheme::FillPatterns()[0][5]);
}

}  // namespace
}  // namespace tinsel
