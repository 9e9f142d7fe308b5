/*
 * Draws with the tools of the creator and checks the strokes in shots of the screen: their shapes,
 * copies, mirrored halves, snapping and width, and what Undo leaves. Ink gathers sample points
 * from a shot, and CountOffInk moves them by a turn or a mirroring and counts those that miss the
 * ink, so 0 means that the picture has that symmetry. Tests that look at a stroke halfway move the
 * finger themselves and step the frames between. Beside the pixels they check what a stroke
 * records, such as its points, undo steps and renderers.
 */
#include "canvas/drawer_main.h"
#include "creator/shape_mandala_drawers.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/roster.h"
#include "platform/scene/input.h"
#include "support/creator_test.h"

namespace tinsel {
namespace {

class CreatorDrawersTest : public CreatorTest {
 protected:
  /// The ink within 480 pixels of the centre, at every third pixel.
  static std::vector<Vec2> Ink(const Bitmap& shot) {
    std::vector<Vec2> ink;
    for (int y = -480; y <= 480; y += 3) {
      for (int x = -480; x <= 480; x += 3) {
        // Half a pixel is added to sample at pixel centres. The samples are limited to a circle
        // because a turn about the centre maps a circle onto itself, while the corners of a square
        // would leave it.
        const Vec2 point(x + 0.5f, y + 0.5f);
        if (glm::length(point) < 480 && IsInk(shot, point)) ink.push_back(point);
      }
    }
    return ink;
  }

  static bool IsInkNear(const Bitmap& shot, Vec2 point) {
    // A turned point seldom falls on a pixel centre, so at the edge of a line it may miss the ink
    // by a fraction; 1.5 pixels to the sides make up for that.
    const Vec2 offsets[] = {{0, 0}, {1.5f, 0}, {-1.5f, 0}, {0, 1.5f}, {0, -1.5f}};
    return std::ranges::any_of(offsets, [&](Vec2 offset) { return IsInk(shot, point + offset); });
  }

  /// How many of the points stay off the ink under `map`.
  static int CountOffInk(const Bitmap& shot, const std::vector<Vec2>& points, const Affine& map = {}) {
    return std::ranges::count_if(points, [&](Vec2 point) { return !IsInkNear(shot, map * point); });
  }

  /// How wide the ink is where a vertical line crosses it.
  static int InkAcross(Vec2 point) {
    const Bitmap shot = Shot();
    int pixels = 0;
    // Counts ink in 41 rows, so no other line may run within 20 pixels above or below the point.
    for (int y = -20; y <= 20; ++y) pixels += IsInk(shot, point + Vec2(0, y));
    return pixels;
  }

  void ZoomIn() { driver->Pinch(ScreenPointOfDesign({60, 40}), 200, 400), driver->Wait(1); }
  void ZoomOut() { driver->Pinch(ScreenPointOfDesign({0, 0}), 600, 100), driver->Wait(1); }
};

TEST_F(CreatorDrawersTest, EveryToolAtAnyZoomKeepsThePictureTheSameAfterATurnAndUndoLeavesNothing) {
  StartInCreator(7);
  const char* const tools[] = {"ToolMirror",  "ToolFreehand", "ToolStraight",
                               "ToolEllipse", "ToolDiamond",  "ToolTriangle"};
  int strokes = 0;
  std::size_t inkBefore = 0;
  for (const char* tool : tools) {
    for (bool zoomed : {true, false}) {
      SCOPED_TRACE(tool + std::string(zoomed ? " zoomed in" : ""));
      // Strokes drawn zoomed in begin 70 to 150 from the centre, the others 272 to 392. The angle
      // grows by 9 degrees a stroke, so that a new one adds ink of its own.
      const Vec2 start = Rotated({zoomed ? 70 + strokes * 8 : 260 + strokes * 12, 0}, strokes * 9);
      if (zoomed) ZoomIn();
      Draw(tool, {start, start + Vec2(30, 5), start + Vec2(45, 25)});
      if (zoomed) ZoomOut();
      ++strokes;

      const Bitmap shot = Shot();
      const std::vector<Vec2> ink = Ink(shot);
      // The exchange returns the count of the stroke before and stores the new one for the next,
      // so a stroke has to add more than 30 samples.
      EXPECT_GT(ink.size(), std::exchange(inkBefore, ink.size()) + 30);
      EXPECT_EQ(CountOffInk(shot, ink, Affine::From({0, 0}, 360.f / 7, {1, 1})), 0);
    }
  }

  for (; strokes > 0; --strokes) {
    EXPECT_TRUE(driver->CanTouch("OK"));
    Tap("Undo");
  }
  driver->Wait(1);
  EXPECT_TRUE(Ink(Shot()).empty());
  EXPECT_TRUE(Creator().AllPointsInLines().IsEmpty());
  EXPECT_FALSE(driver->CanTouch("OK"));
}

TEST_F(CreatorDrawersTest, OutlinesHaveTheirShapesAndAreCentredOnlyFromNearTheCentre) {
  StartInCreator(1);
  // The first ellipse starts about 71 from the centre and is centred there, with half axes of 300
  // and 200: at 45 degrees that gives (-212, 141). The second starts 80 away and keeps its own
  // centre, so with half axes of 100 it reaches from (-20, 0) to (180, 0).
  const struct {
    const char* tool;
    Vec2 from, to;
    std::vector<Vec2> on;
  } cases[] = {
      {"ToolEllipse", {50, 50}, {300, 200}, {{300, 0}, {0, -200}, {-212, 141}}},
      {"ToolEllipse", {80, 0}, {180, 100}, {{180, 0}, {-20, 0}, {80, 100}}},
      {"ToolDiamond", {-30, 10}, {300, 200}, {{0, 200}, {-300, 0}, {150, -100}}},
      {"ToolTriangle", {0, 0}, {200, -100}, {{0, -200}, {207, 100}, {-207, 100}, {0, 100}}},
      {"ToolDiamond", {20, 20}, {20, 20}, {{0, 0}}},
  };
  for (const auto& c : cases) {
    Draw(c.tool, {c.from, c.to});
    EXPECT_EQ(CountOffInk(Shot(), c.on), 0) << &c - cases;
    EXPECT_EQ(Creator().AllPointsInLines().IsEmpty(), c.from == c.to) << "only a dot marks nothing";
    Tap("Undo");
  }
}

TEST_F(CreatorDrawersTest, ALineOrShapeDrawnSoonAfterTheLastIsDrawnFromItsFirstPoint) {
  StartInCreator(1);
  const struct {
    void (MandalaCreator::*tool)(bool);
    std::vector<Vec2> path, on;
  } cases[] = {
      {&MandalaCreator::setDrawerToEllipse, {{100, 100}, {160, 140}}, {{160, 100}, {100, 140}, {40, 100}}},
      {&MandalaCreator::setDrawerToFreehand, {{-250, 100}, {-150, 100}, {-150, 160}}, {{-200, 100}, {-150, 130}}},
      {&MandalaCreator::setDrawerToStraight, {{0, -100}, {120, -100}}, {{60, -100}}},
  };
  // This touch makes the first case, too, follow soon after another. The tools are then set by
  // direct calls, so that no tap on a button comes between the strokes.
  driver->Tap(ScreenPointOfDesign({-300, -300}));
  for (const auto& c : cases) {
    (Creator().*c.tool)(true);
    std::vector<Vec2> path;
    for (Vec2 point : c.path) path.push_back(ScreenPointOfDesign(point));
    driver->Drag(path);
    EXPECT_EQ(CountOffInk(Shot(), c.on), 0) << &c - cases;
  }
}

TEST_F(CreatorDrawersTest, BothEndsSnapToEarlierStrokesAndLinesAreAsWideAtAnyZoom) {
  StartInCreator(2);
  Draw("ToolStraight", {{150, -200}, {150, 200}});
  // With two segments the stroke at x = 150 has a copy at x = -150. The lines below run from -162
  // to 138, 12 beyond the copy and 12 short of the stroke. Snapped, they run from -150 to 150, so
  // there is no ink at -159 and ink at 144.
  float y = -150;
  for (const char* tool : {"ToolStraight", "ToolFreehand", "ToolMirror"}) {
    for (bool zoomed : {true, false}) {
      SCOPED_TRACE(tool + std::string(zoomed ? " zoomed in" : ""));
      if (zoomed) ZoomIn();
      // From beyond the turned copy to short of the stroke itself.
      Draw(tool, {{-162, y}, {138, y}});
      if (zoomed) ZoomOut();
      EXPECT_FALSE(IsInk({-159, y}));
      EXPECT_TRUE(IsInk({144, y}));
      EXPECT_NEAR(InkAcross({70, y}), Creator().UnzoomedLineThickness(), 1.5);
      Tap("Undo");
    }
  }
  // Ends 25 short of the stroke, where the ends that snapped were 12 away.
  Draw({{-100, y}, {125, y}});
  EXPECT_FALSE(IsInk({138, y})) << "snapped from too far";
}

TEST_F(CreatorDrawersTest, AStrokeIsMirroredThroughItsStartAndFromTheCentreAboutTheVertical) {
  StartInCreator(1);
  Draw({{100, 100}, {300, 100}});
  // The mirror runs from the centre through the start. For (100, 100) that is the diagonal, which
  // swaps x and y, so (250, 100) has its image at (100, 250).
  EXPECT_EQ(CountOffInk(Shot(), {{250, 100}, {100, 250}}), 0);
  EXPECT_EQ(Creator().NearestLinePointInDirection({92, 200}, {1, 0}).x, 100);
  Tap("Undo");

  // A stroke from the centre itself gives no such direction, so its mirror is the vertical: (160,
  // 80) goes to (-160, 80).
  Draw({{0, 0}, {200, 100}});
  const Bitmap shot = Shot();
  EXPECT_EQ(CountOffInk(shot, {{160, 80}, {-160, 80}}), 0);
  EXPECT_EQ(CountOffInk(shot, Ink(shot), Affine::From({0, 0}, 0, {-1, 1})), 0);
}

TEST_F(CreatorDrawersTest, ALongStrokeIsSplitWithoutAGapAndUndoneWhole) {
  StartInCreator(1);
  // Spokes all along its way, to which an end at a split could snap.
  Tap("ToolStraight");
  for (int angle = 0; angle < 180; angle += 4) Draw({Rotated({-470, 0}, angle), Rotated({470, 0}, angle)});
  const int spokes = State().undo;
  const std::vector<Vec2> inkOfSpokes = Ink(Shot());

  std::vector<Vec2> spiral;
  for (int i = 0; i < 400; ++i) spiral.push_back(Rotated({200 + i * 0.6f, 0}, i * 2.5f));
  Draw("ToolMirror", spiral);
  // Each of the two mirrored halves is split into 3 parts. They count singly here, though one Undo
  // takes away all six.
  EXPECT_EQ(State().undo, spokes + 2 * 3);
  for (const char* half : {"normalSymmetryLine", "mirroredSymmetryLine"}) {
    const auto part = [&](int i) { return FindObject(fmt::format("{}-{}-0", half, i))->Get<LineRenderer>()->Points(); };
    EXPECT_EQ(part(0)->back(), part(1)->front());
    EXPECT_EQ(part(1)->back(), part(2)->front());
  }
  // The last point is left out because the end of the stroke may snap to a spoke: it lies at 277.5
  // degrees, 1.5 degrees or some 11 pixels from the spoke at 276.
  spiral.pop_back();
  EXPECT_EQ(CountOffInk(Shot(), spiral), 0);

  Tap("Undo");
  EXPECT_EQ(State().undo, spokes);
  EXPECT_TRUE(Ink(Shot()) == inkOfSpokes);
  while (State().undo > 0) Tap("Undo");
  EXPECT_TRUE(Creator().AllPointsInLines().IsEmpty());
}

TEST_F(CreatorDrawersTest, AStrokeIsBlueUnderTheFingerAndAPinchTakesItAway) {
  StartInCreator(1);
  Input::FingerDown(1, ScreenPointOfDesign({100, 100}));
  driver->Step();
  Input::FingerMove(1, ScreenPointOfDesign({200, 100}));
  driver->Step(2);
  EXPECT_EQ(ColorAt(Shot(), {150, 100}), (Color32{0, 0, 255, 255}));

  Input::FingerDown(2, ScreenPointOfDesign({-200, 100}));
  driver->Step(2);
  Input::FingerUp(1), Input::FingerUp(2);
  driver->Wait(1);
  EXPECT_TRUE(Ink(Shot()).empty());
  EXPECT_FALSE(Creator().IsMandalaAvailableForColoring());
  EXPECT_EQ(State().undo, 0) << "nothing left for an undo that would change nothing";

  Draw({{100, -100}, {200, -100}});
  EXPECT_EQ(ColorAt(Shot(), {150, -100}), (Color32{0, 0, 0, 255}));
  Tap("Undo");
  EXPECT_TRUE(Ink(Shot()).empty());
}

TEST_F(CreatorDrawersTest, ALongStrokeBecomesAPartOfTheDesignWholeWhenTheFingerLifts) {
  StartInCreator(1);
  const auto spiral = [](int i) { return Rotated({200 + i * 0.6f, 0}, i * 2.5f); };
  Input::FingerDown(1, ScreenPointOfDesign(spiral(0)));
  driver->Step();
  for (int i = 1; i < 200; ++i) {
    Input::FingerMove(1, ScreenPointOfDesign(spiral(i)));
    driver->Step();
  }
  // Point 10 was passed long before, so its colour shows that no early part turns black while the
  // finger is still down.
  const Color32 early = ColorAt(Shot(), spiral(10));
  EXPECT_TRUE(early.b > 200 && early.r < 50) << "still blue";
  EXPECT_FALSE(Creator().IsMandalaAvailableForColoring());

  Input::FingerUp(1);
  driver->Step(3);
  EXPECT_TRUE(IsInk(spiral(10)));
  EXPECT_TRUE(Creator().IsMandalaAvailableForColoring());
}

TEST_F(CreatorDrawersTest, AStrokeIsOneLineAHalfInAnyNumberOfSegmentsAndTheOrderOfADesignStandsWhileItRests) {
  StartInCreator();
  const struct {
    int segments;
    const char* tool;
    std::size_t linesAStroke;
  } cases[] = {{1, "ToolFreehand", 1}, {24, "ToolFreehand", 1}, {24, "ToolMirror", 2}, {12, "ToolEllipse", 1}};
  for (const auto& c : cases) {
    ChooseSegments(*driver, c.segments);
    // Counted after the segments are chosen, so that the difference holds just what the six
    // strokes add.
    const std::size_t before = Roster<Renderer>::All().size();
    for (int stroke = 0; stroke < 6; ++stroke) {
      const Vec2 start = Rotated({80 + stroke * 40, 0}, stroke * 13);
      Draw(c.tool, {start, start + Vec2(40, 30), start + Vec2(90, 20)});
    }
    EXPECT_EQ(Roster<Renderer>::All().size() - before, 6 * c.linesAStroke) << c.segments << c.tool;
  }

  // The first shot settles the order of the strokes just drawn, so the count taken after it should
  // stand still until a new stroke comes.
  Shot();
  const std::uint64_t orderings = Renderer::OrderingsOfRun();
  for (int frame = 0; frame < 10; ++frame) Shot();
  driver->Pinch(ScreenPointOfDesign({0, 0}), 200, 300);
  Shot();
  EXPECT_EQ(Renderer::OrderingsOfRun(), orderings) << "a view that moves leaves the order as it is";
  Draw({{-200, -200}, {-100, -250}});
  Shot();
  EXPECT_GT(Renderer::OrderingsOfRun(), orderings);
}

TEST_F(CreatorDrawersTest, FinishedLinesCanBeThinnedAndThePointDrawerLeavesSingleDots) {
  StartInCreator(4);
  Draw("ToolStraight", {{100, 100}, {300, 100}});
  const int usual = InkAcross({200, 100});
  Creator().setAllLinesToSmallerWidth();
  EXPECT_NEAR(InkAcross({200, 100}), 0.6 * Creator().UnzoomedLineThickness(), 1);
  Creator().setAllLinesToDefaultWidth();
  EXPECT_EQ(InkAcross({200, 100}), usual);

  auto& points = SceneObject::Create("Points").Add<PointMandalaDrawer>("Point", Color{1, 0, 0});
  points.AppStart();
  points.DrawMove(ScreenPointOfDesign({50, 20}));
  EXPECT_EQ(ColorAt(Shot(), {50, 20}), (Color32{255, 0, 0, 255}));
  // With four segments a half turn would put a copy here, so the dot is not repeated around the
  // centre.
  EXPECT_FALSE(IsInk({-50, -20}));
}

}  // namespace
}  // namespace tinsel
