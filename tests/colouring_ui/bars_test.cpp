#include <functional>

#include "canvas/area_counter.h"
#include "canvas/fill_drawer.h"
#include "colouring_ui/tool_buttons.h"
#include "startup/settings_theme.h"
#include "support/colouring_test.h"
#include "support/edition_file.h"

namespace tinsel {
namespace {

TEST_F(ColouringTest, ProgressFollowsTheFillsComesBackWithTheWorkAndStaysInItsFrame) {
  constexpr char kPage[] = "folio_41000101";
  StartOnGrid();
  EXPECT_FALSE(Part("Progress").Object().ActiveInHierarchy()) << "nobody has counted this page's areas";
  GoHome();
  OpenPage(*driver, kPage);
  const auto shown = [&] { return Part("Filled").GetTransform().AnchorMax().x; };
  const float one = 0.95f / AreaCounter::GetAreaCount(kPage);
  EXPECT_FLOAT_EQ(shown(), 0.05f);

  TapCanvas(*driver, {4, 4});
  EXPECT_FLOAT_EQ(shown(), 0.05f + one);
  Press({"Undo"});
  EXPECT_FLOAT_EQ(shown(), 0.05f);
  TapCanvas(*driver, {4, 4});
  const std::string work = GoHome();
  Restart();
  OpenWork(work);
  EXPECT_TRUE(Part("Progress").Object().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(shown(), 0.05f + one);

  for (int i = 0; i < 3; ++i) FillDrawer::OnAreaErase();
  EXPECT_FLOAT_EQ(shown(), 0.05f);
  for (int i = 0; i < 2000; ++i) FillDrawer::OnNewAreaFill();
  EXPECT_FLOAT_EQ(shown(), 1);
}

TEST_F(ColouringTest, ProgressCountsAnAreaOnlyWhileItsColourShows) {
  constexpr char kPage[] = "folio_41000101";
  StartOnGrid();
  GoHome();
  OpenPage(*driver, kPage);
  const auto shown = [&] { return Part("Filled").GetTransform().AnchorMax().x; };
  const float one = 0.95f / AreaCounter::GetAreaCount(kPage);
  /// The picker's opacity, from its slider's left end to its right.
  const auto pickOpacity = [&](float opacity) {
    Press({"CustomColor"});
    for (const ControlInfo& control : driver->Controls()) {
      if (control.name == "Opacity") {
        driver->Tap(Vec2{control.rect.x + opacity * control.rect.width, control.rect.Center().y});
      }
    }
    Press({"ApplyColor"});
  };
  // Flat, so that white shows nothing either.
  Press({"FillStyle", "Effect0"});
  if (driver->CanTouch("Effect0")) Press({"FillStyle"});
  // In turn on one area, each over the one before.
  const struct {
    const char* colour;
    std::function<void()> choose;
    bool counts;
  } cases[]{
      {"red", [&] { Drawer().ChangeCurColor(kRed); }, true},
      {"the picker's at no opacity", [&] { pickOpacity(0); }, false},
      {"blue", [&] { Drawer().ChangeCurColor(kBlue); }, true},
      {"blue that shows nothing", [&] { Drawer().ChangeCurColor(kBlue.WithAlpha(0.001f)); }, false},
      {"the picker's at half opacity", [&] { pickOpacity(0.5f); }, true},
      {"white", [&] { Drawer().ChangeCurColor(kWhite); }, false},
  };
  for (const auto& [colour, choose, counts] : cases) {
    choose();
    TapCanvas(*driver, {4, 4});
    EXPECT_FLOAT_EQ(shown(), counts ? 0.05f + one : 0.05f) << colour;
    EXPECT_EQ(driver->CanTouch("OK"), counts) << colour;
  }
}

TEST_F(ColouringTest, AWorkSavedBeforeItsFirstFillShowsItsProgressLikeAnyOther) {
  constexpr char kPage[] = "folio_41000101";
  StartOnGrid();
  GoHome();
  OpenPage(*driver, kPage);
  const auto shown = [&] {
    return Part("Progress").Object().ActiveInHierarchy() ? Part("Filled").GetTransform().AnchorMax().x : 0.f;
  };
  const float one = 0.95f / AreaCounter::GetAreaCount(kPage);
  ChooseTool("ToolLine");
  DragOnCanvas({{300, 300}, {500, 300}});
  const std::string work = GoHome();

  OpenWork(work);
  EXPECT_FLOAT_EQ(shown(), 0.05f);
  ChooseTool("ToolFill");
  TapCanvas(*driver, {4, 4});
  EXPECT_FLOAT_EQ(shown(), 0.05f + one);
  // As a work keeps them that was filled while its bar was hidden.
  Drawing().CurrentDrawinSaveData.FillAreas = Drawing().CurrentDrawinSaveData.FillAreasColored = 0;
  GoHome();
  OpenWork(work);
  EXPECT_FLOAT_EQ(shown(), 0.05f + one) << "the fill has kept its mark";
}

TEST_F(ColouringTest, OnlyAChangeOfThePictureOffersOkAndMakesHomeAskToSave) {
  const struct {
    const char* touch;
    std::function<void()> make;
    bool changes;
  } cases[] = {
      {"a fill of a cell", [&] { Paint(1, 1); }, true},
      {"a fill where two lines cross", [&] { TapCanvas(*driver, CanvasPixelOfPage(Vec2i{kCell})); }, false},
      {"a colour of the picker",
       [&] {
         Press({"CustomColor", "ApplyColor"});
       },
       false},
  };
  StartOnGrid();
  for (const auto& [touch, make, changes] : cases) {
    make();
    EXPECT_EQ(Drawer().BoolSaveNecessary(), changes) << touch;
    EXPECT_EQ(Drawer().BoolCanvasClear(), !changes) << touch;
    EXPECT_EQ(driver->CanTouch("OK"), changes) << touch;
    Tap("Home");
    driver->Wait(1);
    EXPECT_EQ(driver->CanTouch("Yes"), changes) << touch;
    if (changes) Tap("No");
    driver->Wait(2);
    EXPECT_EQ(State().screen, "index") << touch;
    OpenPage(*driver, "grid");
  }
  EXPECT_TRUE(SaveLoad::GETSavedDrawingFileNames().empty());
}

TEST_F(ColouringTest, TheSaveQuestionAndTheColourPanelAreToldByName) {
  StartOnGrid();
  Paint(0, 0);
  for (const auto& [open, panel, close] :
       {std::tuple{"CustomColor", "ColorPickerPanel", "ApplyColor"}, {"Home", "YesNoPanel", "Close"}}) {
    Press({open});
    EXPECT_EQ(State().popup, panel);
    Press({close});
    EXPECT_EQ(State().popup, "none") << panel;
  }
}

TEST_F(ColouringTest, ANewPageStartsWithTheDefaultStyleAndAnUnknownScenarioIsTheFirst) {
  ConfigureRemote(R"({"patternScenario": 5, "defaultFillEffectIndex": 2})");
  StartOnGrid();
  const auto marked = [&](std::string_view button) { return Part(button).Find("Selected").Object().ActiveSelf(); };
  Press({"FillStyle", "Effect9", "Pattern17"});
  EXPECT_EQ(FillDrawer::Instance()->CurrentFloodFillEffectValues(), SettingsTheme::FillEffects()[9]);
  EXPECT_EQ(FillDrawer::Instance()->CurrentFloodFillPatternValues(), SettingsTheme::FillPatterns()[0][17]);
  EXPECT_TRUE(marked("Effect9") && marked("Pattern17") && !marked("Effect2") && !marked("Pattern0"));

  GoHome();
  OpenPage(*driver, "grid");
  EXPECT_FALSE(driver->CanTouch("Effect2"));
  EXPECT_TRUE(marked("Effect2") && marked("Pattern0") && !marked("Effect9") && !marked("Pattern17"));
}

TEST_F(ColouringTest, APlainToolButtonSwitchesIsMarkedAndHidesTheFillOnABlankSheet) {
  StartOnGrid();
  ChooseTool("ToolLine");
  const Node button = Part("ToolRow").Child("PlainFill").Hidden();
  auto& view = button.Add<ToolButtonView>();
  view.modeOfThisButton = DrawingModes::fill;
  view.activeIndicator = button.Child("Mark");
  button.Object().SetActive(true);
  EXPECT_FALSE(view.activeIndicator->ActiveSelf());

  view.HandleClickOnThisButton();
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::fill);
  EXPECT_TRUE(view.activeIndicator->ActiveSelf());
  GoHome();
  OpenBlankSheet(*driver);
  EXPECT_FALSE(button.Object().ActiveSelf());
}

TEST_F(ColouringTest, AToolOrAColourThatWaitsForAnAdvertComesWhenItCloses) {
  Configure("edition.json", EditionWith(R"({"adUnits": {"interstitial": "full"}})"));
  Configure("adverts/full/a.png", AsText(EncodePng(Bitmap::Filled(90, 160, TextureFormat::RGB24))));
  ConfigureRemote(R"({"interstitial_mode_new": "SwitchDrawingTool,SwitchSpecificColor",
      "seconds_before_first_video_ad": 0, "seconds_before_first_interstitial_while_coloring": 0,
      "seconds_between_interstitials": 5, "seconds_between_interstitials_while_coloring": 5})");
  StartOnGrid();
  driver->Wait(10);
  Press({"ToolLine"});
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::fill);
  Press({"CloseAdvert"});
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::line);

  driver->Wait(10);
  const Color before = State().color;
  Press({"Color19"});
  EXPECT_EQ(State().color, before);
  Press({"CloseAdvert"});
  EXPECT_EQ(State().color, Color::Hex(0x5a2d86));
  EXPECT_TRUE(driver->CanTouch("Home"));
}

}  // namespace
}  // namespace tinsel
