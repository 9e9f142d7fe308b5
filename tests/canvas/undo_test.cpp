#include "canvas/coloring_combiner.h"
#include "canvas/line_drawer.h"
#include "platform/scene/input.h"
#include "support/canvas_test.h"

namespace tinsel {
namespace {

/// The largest difference in any channel of any pixel of the canvas.
int DifferenceOnCanvas(const Bitmap& a, const Bitmap& b) {
  const Rect canvas = ReadAppState().canvasRect.Intersection({0, 0, float(a.width), float(a.height)}).Grown(-1);
  const std::size_t rowBytes = a.pixels.size() / a.height;
  const std::size_t first = int(canvas.y) * rowBytes, end = int(canvas.Max().y) * rowBytes;
  const std::uint8_t *from = a.pixels.data(), *to = b.pixels.data();
  int most = 0;
  for (std::size_t i = first; i < end; ++i) {
    const int difference = from[i] > to[i] ? from[i] - to[i] : to[i] - from[i];
    if (difference > most) most = difference;
  }
  return most;
}

class UndoTest : public CanvasTest {
 protected:
  /// Fills, recolours and strokes by turns, each in a colour of its own.
  void Act(int number) {
    Drawer().ChangeCurColor(Color::From(Hsv{number * 37 % 100 / 100.f, 0.8f, 0.9f}));
    const int cell = number * 7 % 61;
    const Vec2i middle = Cell(cell % 9, 1 + cell / 9);
    if (number % 3 == 2) {
      Drawer().ChangeDrawingModeToLine(true);
      DragOnCanvas({middle - 30, middle + 60});
    } else {
      Drawer().ChangeDrawingModeToFill(true);
      TapCanvas(*driver, middle);
    }
  }

  static int LiveObjects() { return FindObjectsWithTag("FillObject").size() + FindObjectsWithTag("LineObject").size(); }
};

TEST_F(UndoTest, ALongHistoryIsFlattenedUnseenAndWhatRemainsStillUndoes) {
  ConfigureRemote(R"({"inapp_review_enablefromsession": -1})");  // This takes minutes.
  StartOnGrid();
  // The canvas is a little larger than the screen, so flattened edges are resampled once more.
  constexpr int kEdgeTolerance = 48;
  std::map<int, Bitmap> pictureAfter;
  for (int action = 1; action <= 250; ++action) {
    const bool flattens = State().undo == 99;
    if (flattens) pictureAfter[action - 1] = Shot();
    Act(action);
    if (action == 225) pictureAfter[action] = Shot();
    if (!flattens) continue;

    ASSERT_EQ(State().undo, 25) << action;
    EXPECT_LE(LiveObjects(), 25);
    Drawer().UndoLastDraw();
    driver->Step();
    EXPECT_LE(DifferenceOnCanvas(pictureAfter[action - 1], Shot()), kEdgeTolerance) << action;
    Act(action);
  }
  EXPECT_EQ(pictureAfter.size(), 4u) << "flattened at 100, 175 and 250";

  while (State().undo > 0) Drawer().UndoLastDraw();
  driver->Step();
  EXPECT_LE(DifferenceOnCanvas(pictureAfter[225], Shot()), kEdgeTolerance);
  EXPECT_FALSE(Drawer().BoolCanvasClear());
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
}

TEST_F(UndoTest, AStrokeThatIsStillBeingDrawnIsFlattenedWhole) {
  StartOnGrid();
  Drawer().ChangeDrawingModeToLine(true);
  Drawer().ChangeCurColor(kRed);
  LineDrawer::Instance()->SetMaterial("ThickLine");
  while (State().undo < 74) TapCanvas(*driver, Cell(1, 1));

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

    Drawer().UndoLastDraw();
    ASSERT_EQ(State().undo, left);
    EXPECT_TRUE(Drawer().BoolSaveNecessary());
  }
  Drawer().UndoLastDraw();
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
  EXPECT_FALSE(Drawer().BoolCanvasClear());
}

TEST_F(UndoTest, AMirroredStrokeHidesTheCopiesOfBothItsEntries) {
  StartOnBlankSheet();
  for (const char* name : {"a0", "a1", "a2", "b0", "b1"}) SceneObject::Create(name);
  Drawer().addToUndoStack({UndoAction::RemoveSymmetryLines, "a", 2, 0, false});
  Drawer().addToUndoStack({UndoAction::RemoveSymmetryLines, "b", 2, 0, true});

  Drawer().UndoLastDraw();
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

  Drawer().ChangeDrawingModeToFill(true);
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(2, 2));
  EXPECT_EQ(ColorOnScreenAt(Cell(2, 2)), filled);
}

}  // namespace
}  // namespace tinsel
