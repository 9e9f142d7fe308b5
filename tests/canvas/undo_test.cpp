#include <numeric>

#include "canvas/coloring_combiner.h"
#include "canvas/line_drawer.h"
#include "platform/scene/input.h"
#include "support/saving_test.h"

namespace tinsel {
namespace {

/// The largest difference in any channel of any pixel.
int Difference(const Bitmap& a, const Bitmap& b) {
  return std::transform_reduce(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0, std::ranges::max,
                               [](int from, int to) { return std::abs(from - to); });
}

class UndoTest : public SavingTest {
 protected:
  /// Fills, recolours and strokes by turns, in changing colours.
  void Act(int number) {
    Tap(number % 3 == 2 ? "ToolLine" : "ToolFill");
    Tap("Color" + std::to_string(1 + number * 5 % 17));
    const int cell = number * 7 % 61;
    const Vec2i middle = Cell(cell % 9, 1 + cell / 9);
    if (number % 3 == 2) {
      DragOnCanvas({middle - 30, middle + 60});
    } else {
      TapCanvas(*driver, middle);
    }
  }

  /// So that the next action is the newest that a capture of the history shows.
  void DrawRedDotsUpToTheLastCapturedAction() {
    StartOnGrid();
    Tap("ToolLine");
    Drawer().ChangeCurColor(kRed);
    LineDrawer::Instance()->SetMaterial("ThickLine");
    while (State().undo < ColoringCombiner::NUMBER_OF_UNDO_STEPS_FOR_GRABBING_SCREENSOT - 1) {
      TapCanvas(*driver, Cell(1, 1));
    }
  }

  static int LiveObjects() { return FindObjectsWithTag("FillObject").size() + FindObjectsWithTag("LineObject").size(); }
};

TEST_F(UndoTest, ALongHistoryIsFlattenedUnseenAndWhatRemainsStillUndoes) {
  ConfigureRemote(R"({"inapp_review_enablefromsession": -1})");  // This takes minutes.
  StartOnGrid();
  constexpr int kRounding = 2;
  std::map<int, Bitmap> pictureAfter;
  for (int action = 1; action <= 250; ++action) {
    const bool flattens = State().undo == 99;
    if (flattens) pictureAfter[action - 1] = Pictures().second;
    Act(action);
    if (action == 225) pictureAfter[action] = Pictures().second;
    if (!flattens) continue;

    ASSERT_EQ(State().undo, 25) << action;
    EXPECT_LE(LiveObjects(), 25);
    Undo();
    EXPECT_LE(Difference(pictureAfter[action - 1], Pictures().second), kRounding) << action;
    Act(action);
  }
  EXPECT_EQ(pictureAfter.size(), 4u) << "flattened at 100, 175 and 250";

  while (State().undo > 0) Undo();
  EXPECT_LE(Difference(pictureAfter[225], Pictures().second), kRounding);
  EXPECT_FALSE(Drawer().BoolCanvasClear());
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
}

TEST_F(UndoTest, AStrokeThatIsStillBeingDrawnIsFlattenedWhole) {
  DrawRedDotsUpToTheLastCapturedAction();

  Input::FingerDown(1, ScreenPointOf(Cell(1, 4)));
  for (int column = 1; column <= 8; ++column) {
    Input::FingerMove(1, ScreenPointOf(Cell(column, 4)));
    driver->Wait(0.5);
  }
  Input::FingerUp(1);
  driver->Step();
  for (int tap = 0; tap < 25; ++tap) TapCanvas(*driver, Cell(1, 1));

  ASSERT_TRUE(ColoringCombiner::IsColoringCombined());
  EXPECT_THAT(ColorOnScreenAt(Cell(7, 4)), IsColor(kRed));
}

TEST_F(UndoTest, AStrokeOfManyLinesIsFlattenedWhole) {
  DrawRedDotsUpToTheLastCapturedAction();
  std::vector<Vec2i> rows;
  for (int row = 2; row < 7; row += 2) rows.insert(rows.end(), {Cell(1, row), Cell(8, row), Cell(8, row + 1)});
  DragOnCanvas(rows);

  while (!ColoringCombiner::IsColoringCombined()) TapCanvas(*driver, Cell(1, 1));
  while (State().undo > 0) Undo();
  for (const Vec2i& corner : rows) EXPECT_THAT(ColorOnScreenAt(corner), IsColor(kRed));
}

TEST_F(UndoTest, WhatIsFlattenedCountsExactlyWhenItShowsHoweverFaint) {
  enum class Drawn { nothing, fill, stroke };
  for (const Drawn drawn : {Drawn::nothing, Drawn::fill, Drawn::stroke}) {
    SCOPED_TRACE(int(drawn));
    drawn == Drawn::nothing ? Start() : Restart();
    OpenPage(*driver, "grid");
    // It changes the page by a few levels of each channel but blue.
    const Color faint = kBlue.WithAlpha(0.02f);
    if (drawn == Drawn::stroke) {
      Tap("ToolLine");
      Drawer().ChangeCurColor(faint);
      DragOnCanvas({Cell(2, 5), Cell(6, 5)});
    } else if (drawn == Drawn::fill) {
      Fill(Cell(4, 5), faint);
    }
    const bool shows = drawn != Drawn::nothing;
    ASSERT_EQ(ColorOnScreenAt(Cell(4, 5)) != kWhite.ToColor32(), shows);
    ASSERT_EQ(Drawer().HoldsUsersWork(), shows);

    // The eraser's dots on the white page are entries that show nothing.
    Tap("ToolLine");
    Tap("Eraser");
    while (!ColoringCombiner::IsColoringCombined()) TapCanvas(*driver, Cell(1, 1));
    EXPECT_EQ(LiveObjects(), 25);
    EXPECT_EQ(ColorOnScreenAt(Cell(4, 5)) != kWhite.ToColor32(), shows);
    EXPECT_EQ(Drawer().HoldsUsersWork(), shows);
    EXPECT_EQ(driver->CanTouch("OK"), shows);
  }
}

TEST_F(UndoTest, UndoingTheRecolourOfAFlattenedFillUncoversTheStrokesOnIt) {
  StartOnGrid();
  const Vec2i cells[] = {Cell(2, 5), Cell(4, 5)};
  for (const Vec2i& cell : cells) Fill(cell, kRed);
  Tap("ToolLine");
  Drawer().ChangeCurColor(kBlue);
  DragOnCanvas({cells[0], cells[1]});
  while (State().undo < 74) driver->Tap(ScreenPointOf(Cell(1, 1)));
  Tap("ToolFill");
  driver->Tap(ScreenPointOf(Cell(8, 1)));
  const Bitmap before = Pictures().second;

  // One recolour comes before the capture, and one after it.
  Drawer().ChangeCurColor(kGreen);
  for (const Vec2i& cell : cells) {
    TapCanvas(*driver, cell);
    driver->Wait(1);
  }
  while (!ColoringCombiner::IsColoringCombined()) driver->Tap(ScreenPointOf(Cell(8, 1)));
  while (State().undo > 0) Undo();
  EXPECT_LE(Difference(before, Pictures().second), 2);
  EXPECT_EQ(LiveObjects(), 0);
}

TEST_F(UndoTest, ReopenedWorkIsNeverClearHoweverMuchIsUndone) {
  StartOnGrid();
  Act(1);
  OpenWork(GoHome());
  Act(3);
  Undo();
  EXPECT_FALSE(Drawer().BoolCanvasClear());
  EXPECT_FALSE(Drawer().BoolSaveNecessary());

  // Such as the choice of an effect, which has no entry.
  Drawer().SetBoolSaveNecessary(true);
  Drawer().UndoLastDraw();
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
}

TEST_F(UndoTest, ABlankSheetKeepsItsWholeHistory) {
  StartOnBlankSheet();
  for (int tap = 0; tap < 101; ++tap) TapCanvas(*driver, {500, 500});
  EXPECT_EQ(State().undo, 101);
}

TEST_F(UndoTest, AfterASaveEveryUndoCallsForAnother) {
  StartOnGrid();
  Act(1);
  Act(2);
  for (int left = 1; left >= 0; --left) {
    driver->Pause();
    driver->Resume();
    driver->Wait(1);
    ASSERT_FALSE(Drawer().BoolSaveNecessary());

    Undo();
    ASSERT_EQ(State().undo, left);
    EXPECT_TRUE(Drawer().BoolSaveNecessary());
  }
  Undo();
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
  EXPECT_FALSE(Drawer().BoolCanvasClear());
}

TEST_F(UndoTest, AMirroredStrokeHidesTheCopiesOfBothItsEntries) {
  StartOnBlankSheet();
  for (const char* name : {"a0", "a1", "a2", "b0", "b1"}) SceneObject::Create(name);
  Drawer().addToUndoStack({UndoAction::RemoveSymmetryLines, "a", 2, 0, false});
  Drawer().addToUndoStack({UndoAction::RemoveSymmetryLines, "b", 2, 0, true});

  Undo();
  EXPECT_EQ(State().undo, 0);
  for (const std::string name : {"a0", "a1", "a2", "b0", "b1"}) EXPECT_EQ(FindObject(name) != nullptr, name == "a2");
}

TEST_F(UndoTest, ClearingAsksFirstAndLeavesAPageThatCanBeFilledAgain) {
  StartOnGrid();
  Drawer().askClear();
  EXPECT_EQ(State().popup, "none");

  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(2, 2));
  const Color32 filled = ColorOnScreenAt(Cell(2, 2));
  Act(2);
  Drawer().askClear();
  Tap("Yes");
  driver->Wait(1);
  EXPECT_EQ(State().undo, 0);
  EXPECT_EQ(LiveObjects(), 0);
  EXPECT_THAT(ColorOnScreenAt(Cell(2, 2)), IsColor(kWhite));

  Tap("ToolFill");
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(2, 2));
  EXPECT_EQ(ColorOnScreenAt(Cell(2, 2)), filled);
}

}  // namespace
}  // namespace tinsel
