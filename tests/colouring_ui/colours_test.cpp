#include <set>

#include "colouring_ui/colours/color_history.h"
#include "colouring_ui/colours/palette_arrangement.h"
#include "colouring_ui/colours/primary_color_model.h"
#include "scenes/colouring/palettes.h"
#include "support/colouring_test.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ColorHistory, EntriesThatAreMalformedOrRepeatedAreSkipped) {
  const auto colors = ParseColorHistory("FF0000FF,,12345,GG0000FF,ff0000ff,-1234567,0x345678,0A0B0C0D0E,0a0b0c80,");
  EXPECT_EQ(FormatColorHistory(colors), "FF0000FF,0A0B0C80");
  EXPECT_THAT(ParseColorHistory(""), IsEmpty());
}

TEST(Palettes, NoColourIsInTwoPlaces) {
  std::set<std::uint32_t> seen;
  for (const auto group : {ThemePalettes(), RainbowPalettes()}) {
    for (const Palette& palette : group) {
      for (const std::span<const std::uint32_t> row :
           {std::span<const std::uint32_t>(palette.top), {palette.middle}, {palette.bottom}}) {
        for (const std::uint32_t rgb : row) EXPECT_TRUE(seen.insert(rgb).second) << palette.name << std::hex << rgb;
      }
    }
  }
}

using PaletteArrangementTest = EngineTest;

TEST_F(PaletteArrangementTest, NamedPalettesComeFirstAndTheRestTopUpToEight) {
  const struct {
    const char *palettes, *order, *wanted, *shown, *chosen;
  } cases[] = {
      {"ABCDEFGH", "G,nothing,B,G", "B", "GBACDEFH", "B"},
      {"ABCDEFGH", "H,G", "nothing", "HGABCDEF", "C"},
      {"ABCDEFGHI", "I,H,G,F,E,D,C,B,A", "A", "IHGFEDCB", "F"},
  };
  for (const auto& [palettes, order, wanted, shown, chosen] : cases) {
    const Node group = SceneObject::Create("Group");
    for (const char name : std::string_view(palettes)) group.Child({&name, 1}).Add<PrimaryColorModel>();
    ArrangePalettes(group.GetTransform(), order);
    MarkDefaultPalette(group.GetTransform(), wanted);

    std::string names, defaults;
    for (const auto* palette : group.Object().GetAllInChildren<PrimaryColorModel>()) {
      names += palette->Object().Name();
      if (palette->isDefault) defaults += palette->Object().Name();
    }
    EXPECT_EQ(names, shown) << order;
    EXPECT_EQ(defaults, chosen) << order;
  }
}

TEST_F(ColouringTest, AnUnknownMethodOffersTheRainbowAlone) {
  ConfigureRemote(R"({"colorSelectMethod": "Wheel"})");
  StartOnGrid();
  EXPECT_FALSE(driver->CanTouch("Sea"));
  EXPECT_FALSE(driver->CanTouch("SwitchColors"));
  EXPECT_THAT(Marked("DrawingTools"), ElementsAre("Color8", "RainbowRed"));
}

TEST_F(ColouringTest, TheMarksFollowTheColourWhereverItComesFrom) {
  StartOnGrid();
  Tap("Sea");
  driver->Tap("Color3");
  driver->Wait(1);
  EXPECT_THAT(Marked("DrawingTools"), ElementsAre("Color3", "Sea")) << "a quick choice beats the palette's default";
  Paint(2, 2);

  Press({"Autumn"});
  driver->Hold(ScreenPointOf(Cell(2, 2)), 1);
  driver->Wait(1);
  EXPECT_EQ(State().color, Color::Hex(0x9ad4f0));
  EXPECT_THAT(Marked("DrawingTools"), ElementsAre("Color3", "Sea"));

  Press({"AddSwatch", "Eraser"});
  EXPECT_THAT(Marked("DrawingTools"), ElementsAre("Sea"));
  Press({"Undo"});
  EXPECT_THAT(Marked("DrawingTools"), ElementsAre("Sea", "Swatch"));
}

TEST_F(ColouringTest, TheHistoryHoldsEightColoursAndAHoldReplacesOne) {
  StartOnGrid();
  Tap("AddSwatch");
  driver->Tap("Color1");
  driver->Tap("AddSwatch");
  driver->Wait(1);
  Press({"Color8", "AddSwatch"});
  EXPECT_EQ(Swatches().size(), 1) << "neither a quick second tap nor a colour that is there adds one";

  for (int cell = 1; cell <= 7; ++cell) Press({"Color" + std::to_string(cell), "AddSwatch"});
  EXPECT_FALSE(driver->CanTouch("AddSwatch"));
  const std::vector<Rect> places = Swatches();
  ASSERT_EQ(places.size(), 8);
  EXPECT_NEAR(places.front().x + places.back().Max().x, 1080, 1) << "centred";
  EXPECT_NEAR(places.back().x - places.front().x, 7 * places.front().width, 1) << "side by side";

  Press({"Color19"});
  driver->Hold(places[7].Center(), 0.7);
  Paint(0, 0);
  const std::string work = GoHome();
  OpenWork(work);
  EXPECT_FALSE(driver->CanTouch("AddSwatch"));
  ASSERT_EQ(Swatches().size(), 8);
  driver->Tap(Swatches()[7].Center());
  EXPECT_EQ(State().color, Color::Hex(0x5a2d86));

  GoHome();
  OpenPage(*driver, "grid");
  EXPECT_THAT(Swatches(), IsEmpty());
  EXPECT_TRUE(driver->CanTouch("AddSwatch"));
}

TEST_F(ColouringTest, TheHistoryOfAWorkKeepsItsColoursInTheirOrder) {
  StartOnGrid();
  // Each colour added comes next to the plus button.
  for (const char* color : {"Color1", "Color2", "Color3"}) Press({color, "AddSwatch"});
  const auto colors = [&] {
    std::vector<Color> shown;
    for (const Rect& swatch : Swatches()) {
      driver->Tap(swatch.Center());
      shown.push_back(State().color);
    }
    return shown;
  };
  std::vector<Color> wanted = colors();
  ASSERT_EQ(wanted.size(), 3);
  Paint(0, 0);
  const std::string work = GoHome();

  for (int row = 1; row <= 2; ++row) {
    OpenWork(work);
    EXPECT_EQ(colors(), wanted) << "opening " << row;
    Paint(0, row);
    GoHome();
  }

  OpenWork(work);
  Press({"Color7", "AddSwatch"});
  wanted.insert(wanted.begin(), State().color);
  Press({"Color8"});
  driver->Hold(Swatches().back().Center(), 0.7);
  wanted.back() = State().color;
  EXPECT_FALSE(Drawer().BoolSaveNecessary()) << "the history is kept without a save";
  GoHome();
  OpenWork(work);
  EXPECT_EQ(colors(), wanted);
}

}  // namespace
}  // namespace tinsel
