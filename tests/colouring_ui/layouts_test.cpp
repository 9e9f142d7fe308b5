#include "canvas/fill_drawer.h"
#include "canvas/line_drawer.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "platform/gfx/graphics.h"
#include "scenes/theme.h"
#include "support/colouring_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

class LayoutsTest : public BothLayoutsTest {
 protected:
  /// How much the red varies along the middle of a cell.
  static int Unevenness(int column, int row) {
    const Bitmap shot = Shot();
    int least = 255, most = 0;
    for (int x = -35; x <= 35; ++x) {
      const int red = ColorOnScreenAt(shot, Cell(column, row) + Vec2i{x, 0}).r;
      least = std::min(least, red), most = std::max(most, red);
    }
    return most - least;
  }

  void Stroke(int row) { DragOnCanvas({Cell(1, row), Cell(3, row), Cell(5, row), Cell(7, row)}); }
  bool Erasing() { return BottomBarController::Instance()->EraserActivated(); }

  const Color32 white = kWhite.ToColor32();
};

INSTANTIATE_TEST_SUITE_P(Each, LayoutsTest, testing::Values("UI2021", "UI2020"),
                         [](const auto& info) { return info.param; });

TEST_P(LayoutsTest, APageIsColouredKeptAndTakenUpAgain) {
  StartOnGrid();
  ChooseTool("ToolLine");
  ChooseTool("ToolFill");
  EXPECT_FALSE(driver->CanTouch("OK"));
  EXPECT_EQ(driver->CanTouch("Undo"), layout == "UI2021");
  const Color32 first = Paint(0, 7);
  EXPECT_GT(first.r, first.g + 80) << "the first tap paints red";
  EXPECT_GT(Unevenness(0, 7), 2) << "with the default effect";
  EXPECT_TRUE(driver->CanTouch("OK"));

  Press({"FillStyle", "Effect0", "FillStyle", "Sea"});
  EXPECT_EQ(Paint(1, 7), Rgb(0x2f9bd6));
  EXPECT_EQ(Unevenness(1, 7), 0);
  Press({"AddSwatch", "Color19", "AddSwatch"});
  EXPECT_EQ(Paint(2, 7), Rgb(0x134a4c));
  Press({"SwitchColors", "RainbowYellow"});
  EXPECT_EQ(Paint(3, 7), Rgb(0xffd52b));

  Press({"CustomColor"});
  driver->Tap(FindObject("Field")->GetTransform().WorldRect().Center());
  Press({"ApplyColor"});
  const Color mixed = State().color;
  EXPECT_NEAR(mixed.ToHsv().s, 0.5, 0.01);
  EXPECT_NEAR(Paint(4, 7).g, mixed.ToColor32().g, 1);
  EXPECT_THAT(Marked("DrawingTools"), ElementsAre("CustomColor"));

  Press({"Color8", "FillStyle", "Pattern16"});
  Paint(5, 7);
  EXPECT_GT(Unevenness(5, 7), 5);
  EXPECT_FALSE(driver->CanTouch("Pattern16")) << "painting closes the selector";

  Press({"Eraser"});
  EXPECT_EQ(Paint(1, 7), white);
  Press({"Undo"});
  EXPECT_EQ(ColorOnScreenAt(Cell(1, 7)), Rgb(0x2f9bd6));
  EXPECT_FALSE(Erasing());

  ChooseTool("ToolLine");
  Press({"LineStyle", "Line_ThickLine", "LineSize40", "LineStyle"});
  Stroke(4);
  EXPECT_EQ(ColorOnScreenAt(Cell(4, 4) + Vec2i{0, 20}), Rgb(0xffd52b));

  Press({"LineStyle"});
  driver->Pause();  // Saves while the selector hides the history.
  driver->Resume();
  const std::string work = Drawing().FullPathFilename;
  EXPECT_EQ(Preferences::GetString(WorkAt(work)->Name + "-colorhystory2020"), "134A4CFF,2F9BD6FF");
  Stroke(5);
  Press({"Home", "Yes"});
  EXPECT_EQ(State().screen, "index");

  Restart();
  OpenWork(work);
  EXPECT_TRUE(driver->CanTouch("OK"));
  EXPECT_EQ(ColorOnScreenAt(Cell(4, 5)), Rgb(0xffd52b));
  ASSERT_EQ(Swatches().size(), 2);
  driver->Tap(Swatches()[1].Center());
  Press({"FillStyle", "Effect0", "FillStyle"});
  EXPECT_EQ(Paint(0, 0), Rgb(0x2f9bd6));
  Press({"Home", "No"});
  EXPECT_EQ(State().screen, "index");

  driver->Wait(2.5);
  OpenWork(work);
  EXPECT_EQ(ColorOnScreenAt(Cell(0, 0)), white);
  EXPECT_EQ(ColorOnScreenAt(Cell(2, 7)), Rgb(0x134a4c));
  Press({"Home"});
  EXPECT_EQ(State().screen, "index") << "with nothing to save there is no question";
}

TEST_P(LayoutsTest, BothToolsEraseExactlyWhileTheLightIsOn) {
  StartOnGrid();
  const auto allAre = [&](bool on) {
    return Erasing() == on && FillDrawer::Instance()->EraserActivated() == on &&
           LineDrawer::Instance()->EraserActivated() == on;
  };
  Press({"Eraser"});
  Drawer().ChangeDrawingModeToLine(true);
  EXPECT_TRUE(allAre(true));
  Press({"Eraser"});
  EXPECT_TRUE(allAre(false));
  EXPECT_THAT(Marked("Cells"), ElementsAre("Color8"));

  // It outlasts a visit to the stamps, but not the page.
  Press({"Primary", "Color1", "Eraser"});
  Drawer().ChangeDrawingModeToStamp(true);
  EXPECT_TRUE(allAre(true));
  GoHome();
  OpenPage(*driver, "grid");
  EXPECT_TRUE(allAre(false));
  EXPECT_NE(Paint(0, 0), white);
}

TEST_P(LayoutsTest, WhileTheEraserIsOnOnlyItsButtonIsMarked) {
  StartOnGrid();
  // The buttons of the tool row whose marks are on.
  const auto marked = [&] {
    std::set<std::string> names;
    Part("ToolRow").Object().Visit(true, [&](SceneObject& object) {
      if (object.Name() == "Selected" && object.ActiveSelf()) {
        names.insert(object.GetTransform().Parent()->Object().GetInParent<Button>()->Object().Name());
      }
    });
    return names;
  };
  for (const char* tool : {"ToolLine", "ToolFill"}) {
    ChooseTool(tool);
    const std::set<std::string> before = marked();
    Press({"Eraser"});
    EXPECT_EQ(marked(), std::set<std::string>{"Eraser"}) << tool;
    Press({"Eraser"});
    EXPECT_EQ(marked(), before) << tool;
  }
}

TEST_P(LayoutsTest, ABlankSheetHasNoFillToolUntilAPageIsOpenAgain) {
  StartOnBlankSheet();
  EXPECT_NE(State().color, kWhite);
  ChooseTool("ToolText");
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::text);
  EXPECT_FALSE(driver->CanTouch("Color1"));
  EXPECT_FALSE(driver->CanTouch("BackToFill"));
  BottomBarController::Instance()->ShowBarForTextTool("colorbar");
  EXPECT_TRUE(driver->CanTouch("Color1"));
  if (layout == "UI2020") Press({"ToolsMenu"});
  EXPECT_TRUE(driver->CanTouch("ToolLine"));
  EXPECT_FALSE(driver->CanTouch("ToolFill"));

  GoHome();
  OpenPage(*driver, "grid");
  ChooseTool("ToolStamp");
  EXPECT_EQ(driver->CanTouch("BackToFill"), layout == "UI2020");
  ChooseTool("ToolFill");
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::fill);
}

TEST_P(LayoutsTest, TheUndoButtonKeepsItsPlaceInTheRowWithStampsAndTexts) {
  StartOnGrid();
  Paint(0, 0);
  const Node row = Part("ToolRow");
  const auto place = [&] { return row.Find("Undo").GetTransform().WorldRect(); };
  const Rect withColours = place();
  ASSERT_TRUE(row.GetTransform().WorldRect().Contains(withColours.Center()));
  for (const char* tool : {"ToolStamp", "ToolText", "ToolFill"}) {
    ChooseTool(tool);
    EXPECT_FLOAT_EQ(place().y, withColours.y) << tool;
  }
}

TEST_P(LayoutsTest, ControlsAreLargeKeepOffThePictureAndNeverPaint) {
  for (const Vec2i& screen : {Vec2i{450, 1000}, Vec2i{625, 1000}}) {
    options.engine.screen = screen;
    StartOnGrid();
    Paint(0, 0);
    for (const char* colour : {"Color1", "Color2", "Color3", "Color4", "Color5", "Color6", "Color7"}) {
      Press({colour, "AddSwatch"});
    }
    const Rect picture = State().canvasRect.Grown(-1), whole = Rect::Between({0, 0}, screen).Grown(4);
    for (const ControlInfo& control : driver->Controls()) {
      const bool picksAColour = control.object->GetTransform().IsWithin(Part("DrawingTools").GetTransform());
      EXPECT_GE(std::min(control.rect.width, control.rect.height), picksAColour ? 49.9f : 63.9f) << control.name;
      EXPECT_FALSE(control.rect.Overlaps(picture)) << control.name;
      EXPECT_TRUE(whole.Contains(control.rect.Min()) && whole.Contains(control.rect.Max())) << control.name;
    }

    // Zoomed in, the page lies under the bars and the history.
    driver->Pinch(picture.Center(), 60, 240);
    driver->Wait(1);
    for (const Vec2& point : {Swatches()[3].Center(), Vec2{4, 200}, Vec2{screen.x / 2, 960}}) driver->Tap(point);
    driver->Wait(1);
    EXPECT_EQ(State().undo, 1);
    driver->Quit();
    driver.reset();
  }
}

TEST_P(LayoutsTest, WithoutTheEffectsScreenOkLeadsToSharingAndBackOrHome) {
  using enum UI2020MainController::GUIMode;
  StartOnGrid();
  Preferences::SetInt("UsePostProcessing", 0);
  Paint(0, 0);
  Press({"OK"});
  EXPECT_EQ(UI2020MainController::ActiveGuiMode(), ShareOnFinish);
  EXPECT_FALSE(Drawer().BoolSaveNecessary());
  EXPECT_FALSE(driver->CanTouch("Color1"));
  Paint(4, 4);
  EXPECT_EQ(State().undo, 1);

  Press({"Back", "OK"});
  driver->Back();
  driver->Wait(1);
  EXPECT_EQ(UI2020MainController::ActiveGuiMode(), Coloring);
  EXPECT_EQ(State().screen, "canvas");
  Press({"OK", "Done"});
  EXPECT_EQ(State().screen, "index");
}

TEST_P(LayoutsTest, ACanvasThatUndoHasEmptiedOffersNoOkAndGoesHomeWithoutAWord) {
  StartOnGrid();
  Paint(0, 0);
  EXPECT_TRUE(driver->CanTouch("OK"));
  Press({"Undo"});
  EXPECT_FALSE(driver->CanTouch("OK"));
  Press({"Home"});
  EXPECT_EQ(State().screen, "index");
  EXPECT_TRUE(SaveLoad::GETSavedDrawingFileNames().empty());
}

TEST_P(LayoutsTest, TheHandShowsEachGestureUntilItIsMadeAndThenTheCanvasRests) {
  showsHints = true;
  StartOnGrid();
  const auto pointsAt = [&](Node target) {
    driver->Wait(1.5);
    const Node hand = Part("Hand");
    return hand.Object().ActiveInHierarchy() &&
           glm::distance(hand.GetTransform().Position(), target.GetTransform().Position()) < 1;
  };
  const auto handStaysAway = [&] { return !driver->WaitUntil([&] { return Part("Hand").Object().ActiveSelf(); }, 3); };
  const auto middle = [] { return Node(*FindObject("Viewport")); };

  EXPECT_TRUE(pointsAt(middle()));
  driver->Tap(middle().GetTransform().Position() + 30.f);
  EXPECT_TRUE(pointsAt(Part("Color11"))) << "the hand lets touches through";
  driver->Wait(15);
  EXPECT_TRUE(handStaysAway());

  Restart();
  OpenBlankSheet(*driver);
  EXPECT_TRUE(handStaysAway());
  GoHome();
  OpenPage(*driver, "grid");
  EXPECT_TRUE(pointsAt(Part("Color11")));
  Press({"Color3"});
  EXPECT_TRUE(pointsAt(middle()));
  driver->Pinch(middle().GetTransform().Position(), 200, 300);
  EXPECT_TRUE(pointsAt(Part("Style")));
  Press({"FillStyle", "FillStyle"});
  if (layout == "UI2020") Press({"ToolsMenu", "ToolsMenu"});
  EXPECT_TRUE(handStaysAway());
  EXPECT_TRUE(Preferences::HasKey("AllTutorials_ended"));

  Graphics& graphics = driver->GetApp().GetGraphics();
  graphics.DrawToWindow({16, 16});
  driver->Wait(5);
  EXPECT_FALSE(graphics.NeedsDrawing());
}

TEST_F(ColouringTest, HintsThatAreLeftAfterTwoSessionsAreDropped) {
  showsHints = true;
  Start();
  Restart();
  Restart();
  OpenPage(*driver, "grid");
  driver->Wait(3);
  EXPECT_FALSE(Part("Hand").Object().ActiveSelf());
  EXPECT_FALSE(Preferences::HasKey("AllTutorials_ended"));
}

}  // namespace
}  // namespace tinsel
