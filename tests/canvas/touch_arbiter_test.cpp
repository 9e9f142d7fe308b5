#include "canvas/fill_drawer.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "support/canvas_test.h"

namespace tinsel {
namespace {

class TouchArbiterTest : public CanvasTest {
 protected:
  TouchArbiterTest() {
    StartOnGrid();
    Drawer().ChangeCurColor(kRed);
    middle = State().canvasRect.Center();
    driver->Pinch(middle, 100, 400);
    driver->Wait(1);
    middle = ScreenPointOf(Cell(4, 4));
  }

  /// Goes down, moves, rests so that nothing is flung, and lifts. Answers how far the canvas went along.
  Vec2 Slip(Vec2 by) {
    const Vec2 before = State().canvasRect.Min();
    driver->Drag({middle, middle + by}, 0.05);
    return State().canvasRect.Min() - before;
  }

  Vec2 middle;
};

TEST_F(TouchArbiterTest, WithTheFillToolADragPansAndATapThatSlipsStillFills) {
  EXPECT_GT(Slip({150, 0}).x, 50);
  EXPECT_EQ(State().undo, 0);
  EXPECT_TRUE(Drawer().BoolCanvasClear());

  driver->Wait(1);
  middle = ScreenPointOf(Cell(4, 4));
  EXPECT_EQ(Slip({20, 0}), Vec2(0));
  EXPECT_EQ(State().undo, 1);

  // So soon after the last, a tap may slip much further.
  EXPECT_EQ(Slip({150, 0}), Vec2(0));
  EXPECT_EQ(State().undo, 2);
}

TEST_F(TouchArbiterTest, WhereTheViewCannotMoveATapThatSlipsFillsWhereTheFingerWentDown) {
  FillDrawer::Instance()->SetCurrentFloodFillEffectValues({});
  driver->Pinch(middle, 400, 100);
  driver->Wait(1);
  const float tenth = Screen::Height() / 10;
  const std::tuple<Vec2i, Vec2, int> slips[] = {
      {Cell(2, 4), {30, 0}, 1},
      {Cell(6, 5), {0, -0.9f * tenth}, 2},
      {Cell(8, 2), {1.1f * tenth, 0}, 2},
  };
  for (const auto& [cell, by, undo] : slips) {
    middle = ScreenPointOf(cell);
    Slip(by);
    driver->Wait(0.4);
    EXPECT_EQ(State().undo, undo) << by.x << ", " << by.y;
  }
  EXPECT_THAT(ColorOnScreenAt(Cell(2, 4)), IsColor(kRed));
  EXPECT_THAT(ColorOnScreenAt(Cell(6, 5)), IsColor(kRed));
  EXPECT_THAT(ColorOnScreenAt(Cell(6, 4)), IsColor(kWhite));
  EXPECT_THAT(ColorOnScreenAt(Cell(6, 3)), IsColor(kWhite));
}

TEST_F(TouchArbiterTest, TheStampAndTextToolsPanWhenTheyHoldNothing) {
  Tap("ToolStamp");
  driver->Wait(1);
  EXPECT_GT(Slip({150, 0}).x, 50);
  Tap("ToolText");
  driver->Wait(1);
  EXPECT_LT(Slip({-150, 0}).x, -50);
  EXPECT_EQ(State().undo, 0);
}

TEST_F(TouchArbiterTest, APinchStaysOneUntilEveryFingerHasLifted) {
  Input::FingerDown(1, middle);
  Input::FingerDown(2, middle + Vec2(200, 0));
  driver->Step(2);
  const Rect before = State().canvasRect;

  Input::FingerUp(2);
  driver->Step(2);
  Input::FingerMove(1, middle - Vec2(100, 0));
  driver->Step(2);
  Input::FingerDown(2, middle + Vec2(300, 100));
  driver->Step(2);
  Input::FingerUp(1);
  Input::FingerUp(2);
  driver->Wait(1);
  EXPECT_NEAR(State().canvasRect.x, before.x, 0.1f);
  EXPECT_NEAR(State().canvasRect.width, before.width, 0.1f);
  EXPECT_EQ(State().undo, 0);
}

TEST_F(TouchArbiterTest, ATouchThatAPauseTakesAwayFillsNothing) {
  Input::FingerDown(1, middle);
  driver->Step(2);
  driver->Pause();
  driver->Resume();
  driver->Wait(1);
  EXPECT_EQ(State().undo, 0);
}

}  // namespace
}  // namespace tinsel
