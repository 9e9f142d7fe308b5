/*
 * Draws strokes on a blank sheet through touch input and checks them in screenshots and in the
 * undo count. The fixture starts the app with red and a plain thick line, so that ink can be told
 * from paper by the green channel. DragOnCanvas makes whole strokes, while BeginStroke leaves the
 * finger down so that a second finger or a popup can come in between.
 */
#include "canvas/line_drawer.h"
#include "platform/scene/input.h"
#include "screens/popup_manager.h"
#include "support/canvas_test.h"

namespace tinsel {
namespace {

class LineToolTest : public CanvasTest {
 protected:
  LineToolTest() {
    StartOnBlankSheet();
    Drawer().ChangeCurColor(kRed);
    Lines().SetMaterial("ThickLine");
  }

  static LineDrawer& Lines() { return *LineDrawer::Instance(); }

  /// Draws from `from` to `to`, and leaves the finger down.
  void BeginStroke(Vec2i from, Vec2i to) {
    Input::FingerDown(1, ScreenPointOf(from));
    driver->Step();
    Input::FingerMove(1, ScreenPointOf(to));
    driver->Step();
  }
};

TEST_F(LineToolTest, StrokesLieOnEachOtherAndAreUndoneNewestFirst) {
  DragOnCanvas({{200, 500}, {800, 500}});
  Drawer().ChangeCurColor(kBlue);
  DragOnCanvas({{500, 200}, {500, 800}});
  Tap("Eraser");
  TapCanvas(*driver, {500, 500});
  EXPECT_EQ(State().undo, 3);
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
  EXPECT_THAT(ColorOnScreenAt({200, 500}), IsColor(kRed));

  // The eraser's dot is itself a stroke on top, so the first undo takes it off and shows blue, the
  // next red. White at the crossing does not make the canvas clear while strokes are left.
  for (Color crossing : {kWhite, kBlue, kRed}) {
    EXPECT_THAT(ColorOnScreenAt({500, 500}), IsColor(crossing));
    EXPECT_FALSE(Drawer().BoolCanvasClear());
    Undo();
  }
  EXPECT_THAT(ColorOnScreenAt({500, 500}), IsColor(kWhite));
  EXPECT_TRUE(Drawer().BoolCanvasClear());
  EXPECT_FALSE(Drawer().BoolSaveNecessary());
}

TEST_F(LineToolTest, AStrokeCountsAsWorkExactlyWhenItsPixelsChangeThePageInEveryStyle) {
  // The light greys at these opacities change the page by a level or none, depending on how the GPU rounds.
  const Color colors[] = {kBlue, {0.9f, 0.9f, 0.9f}, {0.97f, 0.97f, 0.97f}};
  const auto pageChanged = [&] {
    const Bitmap shot = Shot();
    // The scanned strip leaves about 100 pixels around the stroke from 200, 500 to 800, 520, to
    // catch ink that strays from it.
    for (int y = 400; y < 620; ++y) {
      for (int x = 100; x < 900; ++x) {
        if (ColorOnScreenAt(shot, {x, y}) != kWhite.ToColor32()) return true;
      }
    }
    return false;
  };
  for (const char* style : {"ThickLine", "spray", "glow", "stripes", "hearts", "stars", "circles", "slingers"}) {
    Lines().SetMaterial(style);
    for (const Color color : colors) {
      for (const float opacity : {0.f, 0.01f, 0.02f, 0.05f, 0.1f, 1.f}) {
        for (const bool erases : {false, true}) {
          SCOPED_TRACE(fmt::format("{} {} at {}{}", style, color.r, opacity, erases ? ", the eraser" : ""));
          if (erases && (opacity != 1 || color != kBlue)) continue;
          Lines().SetEraserActivated(erases);
          Drawer().ChangeCurColor(color.WithAlpha(opacity));
          DragOnCanvas({{200, 500}, {800, 520}});
          const bool changed = pageChanged();
          if (erases || opacity == 0) {
            EXPECT_FALSE(changed);
          } else if (color == kBlue) {
            EXPECT_TRUE(changed);
          }
          EXPECT_EQ(Drawer().HoldsUsersWork(), changed);
          EXPECT_EQ(driver->CanTouch("OK"), changed);
          Undo();
          EXPECT_FALSE(Drawer().HoldsUsersWork());
        }
      }
    }
  }
  Lines().SetEraserActivated(false);
}

TEST_F(LineToolTest, EveryStyleMakesADotAndStaysWithinItsWidthAroundSharpCorners) {
  Lines().SetLineThicknessPromilOffScreenHeight(28);
  const std::vector<Vec2i> zigzag{{200, 300}, {700, 300}, {250, 400}, {700, 700}, {700, 450}, {900, 450}};
  const auto distanceToFinger = [&](Vec2 point) {
    float least = 1e9f;
    for (std::size_t i = 1; i < zigzag.size(); ++i) {
      const Vec2 from = zigzag[i - 1], leg = Vec2(zigzag[i]) - from;
      // The nearest point is held between the leg's ends. For 450, 310 and the first leg the
      // fraction is 0.5, the nearest point 450, 300 and the distance 10.
      least = std::min(least, glm::distance(point, from + leg * Clamp01(dot(point - from, leg) / dot(leg, leg))));
    }
    return least;
  };

  for (const char* style : {"ThickLine", "spray", "glow", "stripes", "hearts", "stars", "circles", "slingers"}) {
    SCOPED_TRACE(style);
    Lines().SetMaterial(style);
    DragOnCanvas(zigzag);
    TapCanvas(*driver, {500, 950});
    const Bitmap shot = Shot();
    const Vec2i origin = ScreenPointOf({0, 0});
    // Pixels above 900 belong to the dot at 950. Counted apart, the ink of the zigzag cannot hide
    // a style that makes no dot.
    int stroke = 0, dot = 0, gaps = 0;
    float furthest = 0;
    for (int y = 200; y < 1000; y += 3) {
      for (int x = 100; x < 1000; x += 3) {
        const int green = shot.At(origin.x + x, origin.y + y).g;
        const bool inked = green < 230;
        (y > 900 ? dot : stroke) += inked;
        if (y > 900) continue;
        const float distance = distanceToFinger({x, y});
        if (inked) furthest = std::max(furthest, distance);
        // Within a sixth of the thickness from the finger's path is the middle third of the line,
        // where a solid style has to hide all paper.
        gaps += green > 5 && distance < Lines().LineThickness() / 6;
      }
    }
    EXPECT_GT(dot, 10);
    EXPECT_GT(stroke, 1000);
    // A straight edge lies at half the thickness; 0.8 leaves some room at corners but not for a
    // long pointed join.
    EXPECT_LT(furthest, Lines().LineThickness() * 0.8f) << "a spike";
    EXPECT_TRUE(gaps == 0 || style != std::string("ThickLine")) << "a crack";
    while (State().undo > 0) Undo();
  }
}

TEST_F(LineToolTest, ALongStrokeGoesOnWithoutAGapAndOneUndoTakesItWhole) {
  std::vector<Vec2i> rows;
  // The path winds through the page: four rounds of 1860 pixels and three links of 100 make 7740
  // in one stroke, with a row at every hundred from 200 to 900.
  for (int y = 200; y < 1000; y += 200) rows.insert(rows.end(), {{100, y}, {980, y}, {980, y + 100}, {100, y + 100}});
  DragOnCanvas(rows);
  EXPECT_EQ(State().undo, 1);

  const auto expectRows = [&](Color color) {
    const Bitmap shot = Shot();
    for (int y = 200; y < 1000; y += 100) {
      for (int x = 150; x < 930; x += 2) ASSERT_THAT(ColorOnScreenAt(shot, {x, y}), IsColor(color)) << x << ", " << y;
    }
  };
  expectRows(kRed);
  Undo();
  expectRows(kWhite);
}

TEST_F(LineToolTest, AStrokeMadeWhileZoomedInStaysOnItsPlaceInThePicture) {
  const Vec2i middle{300, 400};
  driver->Pinch(ScreenPointOf(middle), 100, 300);
  driver->Wait(1);
  ASSERT_NEAR(State().canvasRect.width, 3 * State().canvas.x, 30);
  DragOnCanvas({middle - Vec2i(50, 0), middle + Vec2i(50, 0)});

  driver->Pinch({540, 1200}, 800, 100);
  ASSERT_EQ(State().canvasRect.width, State().canvas.x);
  EXPECT_THAT(ColorOnScreenAt(middle), IsColor(kRed));
  // Five pixels above the line is paper again, so the stroke neither moved nor grew when the view
  // was zoomed out.
  EXPECT_THAT(ColorOnScreenAt(middle + Vec2i(0, 5)), IsColor(kWhite));
}

TEST_F(LineToolTest, ASecondFingerCancelsAFreshStrokeButNotAnOlderOne) {
  // The limit for a fresh stroke lies between these delays; the 0.3 in the expectations just tells
  // the two cases apart.
  for (const double delay : {0.1, 1.0}) {
    BeginStroke({200, 500}, {400, 500});
    driver->Wait(delay);
    Input::FingerDown(2, ScreenPointOf({700, 800}));
    driver->Step(2);
    Input::FingerUp(1);
    Input::FingerUp(2);
    driver->Wait(0.5);
    EXPECT_THAT(ColorOnScreenAt({300, 500}), IsColor(delay < 0.3 ? kWhite : kRed)) << delay;
    EXPECT_EQ(Drawer().BoolCanvasClear(), delay < 0.3);
    EXPECT_EQ(State().undo, delay < 0.3 ? 0 : 1) << "nothing left for an undo that would change nothing";
  }
}

TEST_F(LineToolTest, AStrokeSoonAfterTheLastIsDrawnFromItsFirstPointUnlessASecondFingerComesWhileItIsShort) {
  driver->Drag({ScreenPointOf({100, 900}), ScreenPointOf({300, 900})});
  driver->Wait(0.05);
  driver->Drag({ScreenPointOf({200, 600}), ScreenPointOf({300, 600}), ScreenPointOf({300, 700})});
  // This point is near the start, a part that would be missing if the second stroke began late.
  EXPECT_THAT(ColorOnScreenAt({230, 600}), IsColor(kRed));
  EXPECT_THAT(ColorOnScreenAt({300, 650}), IsColor(kRed));
  ASSERT_EQ(State().undo, 2);

  // The first finger of a pinch, whose second lands after the usual time.
  BeginStroke({600, 400}, {650, 400});
  // The stroke is just 50 pixels long, and being short is what still lets a second finger cancel
  // it after half a second.
  driver->Wait(0.5);
  Input::FingerDown(2, ScreenPointOf({700, 200}));
  driver->Step(2);
  Input::FingerMove(2, ScreenPointOf({900, 100}));
  driver->Step(2);
  Input::FingerUp(1);
  Input::FingerUp(2);
  driver->Wait(0.5);
  EXPECT_GT(State().canvasRect.width, State().canvas.x + 100);
  EXPECT_EQ(State().undo, 2);
}

TEST_F(LineToolTest, AStrokeThatAPopupInterruptsIsKeptAndNotJoinedToTheNext) {
  BeginStroke({200, 500}, {400, 500});
  PopupManager::Instance()->ShowClearPopup(true);
  Input::FingerUp(1);
  Tap("No");
  driver->Wait(1);
  EXPECT_TRUE(Drawer().BoolSaveNecessary());

  DragOnCanvas({{800, 500}, {800, 800}});
  EXPECT_EQ(State().undo, 2);
  EXPECT_THAT(ColorOnScreenAt({300, 500}), IsColor(kRed));
  // The point lies between the end of the first stroke at 400 and the start of the second at 800,
  // where a join would show.
  EXPECT_THAT(ColorOnScreenAt({600, 510}), IsColor(kWhite));
}

TEST_F(LineToolTest, ATouchThatBeginsOnTheToolsDrawsNothing) {
  const float bottom = State().canvasRect.y;
  // Three pixels below the canvas, among the tools; the move then goes well into the canvas.
  Input::FingerDown(1, {2, bottom - 3});
  driver->Step();
  Input::FingerMove(1, {500, bottom + 500});
  driver->Step(2);
  Input::FingerUp(1);
  driver->Step(2);
  EXPECT_EQ(State().undo, 0);
  EXPECT_TRUE(Drawer().BoolCanvasClear());
}

}  // namespace
}  // namespace tinsel
