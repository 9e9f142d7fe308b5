#include <gmock/gmock.h>

#include "overlays/overlay_geometry.h"
#include "overlays/stamp_library.h"
#include "overlays/stamp_rules.h"
#include "overlays/text_rules.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using OverlayRules = EngineTest;

TEST_F(OverlayRules, TheTopLimitOfADragIsAPartOfTheTopEdgesOwnHeight) {
  const Rect canvas{100, 600, 800, 400};
  EXPECT_EQ(ClampToCanvas({0, 0}, canvas), Vec2(100, 600));
  EXPECT_EQ(ClampToCanvas({2000, 2000}, canvas), Vec2(900, 940));
}

TEST_F(OverlayRules, HandlesGrowOnSmallScreensAndKeepClearOfEachOther) {
  EXPECT_FLOAT_EQ(ToolsetMetrics::For({600, 800}, 100).handleSide, 32);
  EXPECT_FLOAT_EQ(ToolsetMetrics::For({600, 800}, 0).handleSide, 32);
  EXPECT_FLOAT_EQ(ToolsetMetrics::For({600, 800}, 1000 / 6.8f).handleSide, 44);
  EXPECT_FLOAT_EQ(ToolsetMetrics::For({600, 800}, 500).handleSide, 56);
  EXPECT_EQ(ToolsetMetrics::For({240, 320}, 100).ToolsetScaleDownValue, 0.5f);
  EXPECT_TRUE(NearlyEqual(CornerSpread({300, 65}, 100), {0, 20}));
}

TEST_F(OverlayRules, HandlesSlideIntoViewAlongTheirObjectButNotOntoEachOther) {
  const Rect view{0, 0, 1000, 1000};
  const auto square = [](Vec2 centre, float half) {
    return std::vector<Vec2>{centre + Vec2{-half, half}, centre + half, centre - half, centre + Vec2{half, -half}};
  };
  // On the screen itself, as an upright frame of its own size has them.
  const std::tuple<std::vector<Vec2>, std::vector<Vec2>> cases[] = {
      {square({500, 850}, 300), {{200, 950}, {800, 950}, {200, 550}, {800, 550}}},
      {square({500, 880}, 100), {{400, 950}, {600, 950}, {400, 780}, {600, 780}}},
      {square({850, 500}, 300), {{550, 800}, {950, 800}, {550, 200}, {950, 200}}},
      // Half a gap from a middle held where there is room for them all is as far as they go, wherever the frame lies.
      {square({500, 930}, 100), {{400, 950}, {600, 950}, {400, 830}, {600, 830}}},
      {square({500, 1500}, 100), {{400, 950}, {600, 950}, {400, 823.25f}, {600, 823.25f}}},
  };
  for (const auto& [places, reached] : cases) {
    const std::vector<Vec2> got = WithinReach(places, 100, {}, view);
    ASSERT_EQ(got.size(), reached.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_LT(glm::distance(got[i], reached[i]), 0.01f) << places[0].y;
  }

  // Turned by 45 degrees at the left edge, the top left one slides out of its corner to the edge, along its own
  // quarter, and the others stay; their units are half a pixel.
  const Affine turned = Affine::From({70, 500}, 45, {0.5f, 0.5f});
  const std::vector<Vec2> places = square({0, 0}, 200);
  const std::vector<Vec2> reached = WithinReach(places, 100, turned, view);
  EXPECT_NEAR((turned * reached[0]).x, 25, 1e-3f);
  EXPECT_NEAR((turned * reached[0]).y, 500, 1e-3f);
  EXPECT_NEAR(reached[0].x, -reached[0].y, 1e-3f);
  EXPECT_EQ(std::vector(reached.begin() + 1, reached.end()), std::vector(places.begin() + 1, places.end()));
}

TEST_F(OverlayRules, ARowOfButtonsSlidesAlongItselfUntilItIsWholeOrStandsOutEvenly) {
  const Rect room{0, 0, 1000, 1000};
  const auto row = [](float left, float right) { return Rect::Between({left, 500}, {right, 560}).GetCorners(); };
  // Row, the move of one of its units, how far it may go, and how far it goes in its units.
  const std::tuple<Corners, float, float, float> cases[] = {
      {row(100, 700), 1, 1000, 0},      {row(-200, 400), 1, 1000, 200}, {row(700, 1300), 1, 1000, -300},
      {row(-100, 1300), 1, 1000, -100}, {row(-200, 400), 2, 1000, 100}, {row(-200, 400), -1, 1000, -200},
      {row(-200, 400), 1, 50, 50},      {row(700, 1300), 0, 1000, 0},
  };
  for (const auto& [corners, along, reach, slide] : cases) {
    EXPECT_EQ(SlideInto(corners, {along, 0}, {0, 1}, room, {reach, 1000}), Vec2(slide, 0))
        << corners[0].x << " " << along;
  }
  // Across a turned frame, whose units are two pixels: a row standing upright, past the top and the right.
  const Corners upright = Rect::Between({950, 900}, {1010, 1300}).GetCorners();
  EXPECT_EQ(SlideInto(upright, {0, 2}, {-2, 0}, room, {1000, 1000}), Vec2(-150, 5));
  EXPECT_EQ(SlideInto(upright, {0, 2}, {-2, 0}, room, {100, 2}), Vec2(-100, 2));
  // Turned, it slides along itself alone where that is enough.
  const Corners slanting{{{-100, -100}, {-120, -80}, {280, 320}, {300, 300}}};
  EXPECT_EQ(SlideInto(slanting, {1, 1}, {-1, 1}, room, {1000, 1000}), Vec2(120, 0));
  // Taller than the room, it stands out as far above as below.
  EXPECT_EQ(SlideInto(Rect::Between({0, -300}, {60, 1500}).GetCorners(), {0, 1}, {-1, 0}, room, {1000, 1000}),
            Vec2(-100, 0));
}

TEST_F(OverlayRules, TheMiddleOfAnObjectKeepsRoomForAButtonOnEitherSideOfIt) {
  const Rect room{0, 300, 1000, 1000};
  // Where it is put, and where it is held, with buttons of a side of 100: half of one, and a gap of 105 across the
  // corner of a quarter, which comes to 124.25.
  const float margin = 50 + 105 / std::sqrt(2.f);
  const std::pair<Vec2, Vec2> cases[] = {
      {{500, 800}, {500, 800}},
      {{0, 800}, {margin, 800}},
      {{1000, 800}, {1000 - margin, 800}},
      {{500, 0}, {500, 300 + margin}},
      {{500, 2000}, {500, 1300 - margin}},
      {{-50, 5000}, {margin, 1300 - margin}},
      {{2000, 350}, {1000 - margin, 300 + margin}},
  };
  for (const auto& [put, held] : cases)
    EXPECT_TRUE(NearlyEqual(HoldInRoom(put, room, 100), held)) << put.x << ", " << put.y;
  // In a room too narrow for two buttons, in the middle of it.
  EXPECT_EQ(HoldInRoom({0, 800}, {0, 300, 200, 1000}, 100), Vec2(100, 800));
}

TEST_F(OverlayRules, TheHandleGoesDeadNearTheCentreUntilTheFingerHasLeftTheToolset) {
  TurnAndResize handle({100, 0});
  const auto step = handle.Follow({0, 150}, 100, true);
  EXPECT_FLOAT_EQ(step.value().degrees, 90);
  EXPECT_FLOAT_EQ(step->factor, 1.5f);
  EXPECT_FALSE(handle.Follow({0, 29}, 100, false));
  EXPECT_FALSE(handle.Follow({0, -60}, 100, false));
  EXPECT_FALSE(handle.Follow({0, -120}, 100, true));
  EXPECT_FLOAT_EQ(handle.Follow({0, -130}, 100, true).value().factor, 1.1f);
}

TEST_F(OverlayRules, SizesStayWithinBoundsButMayGrowBackIntoThem) {
  EXPECT_EQ(BoundedStampSize({1600, 400}, 1000), Vec2(800, 200));
  EXPECT_EQ(BoundedStampSize({100, 50}, 1000), Vec2(200, 100));

  const TextBoxBounds bounds({1000, 1000});
  const std::tuple<Vec2, float, bool> steps[] = {
      {{400, 100}, 1.99f, true}, {{400, 100}, 2.01f, false}, {{400, 100}, 0.19f, false}, {{40, 10}, 1.1f, true},
      {{100, 400}, 1.9f, false}, {{100, 400}, 0.31f, true},  {{100, 400}, 0.29f, false}, {{10, 10}, -1, false},
  };
  for (const auto& [size, factor, allowed] : steps) {
    EXPECT_EQ(bounds.Allows(size, size * factor), allowed) << size.x << " x " << size.y << " by " << factor;
  }
}

TEST_F(OverlayRules, AStampSnapsToRightAnglesAndToTheLastSize) {
  for (const auto& [from, to] : {std::pair{357.f, 360.f}, {86, 90}, {85, 85}, {4, 0}, {185, 185}}) {
    EXPECT_EQ(SnappedStampRotation(from), to);
  }
  EXPECT_EQ(SnappedStampSize({319, 319}, {300, 280}), Vec2(300, 280));
  EXPECT_EQ(SnappedStampSize({320, 320}, {300, 280}), Vec2(320, 320));
}

TEST_F(OverlayRules, TheSpawnGridFillsThreeRowsAndStartsAgain) {
  StampSpawnGrid grid;
  std::vector<Vec2i> places;
  for (int i = 0; i < 10; ++i) places.push_back(glm::round(grid.Next({1080, 1920})));
  EXPECT_EQ(places[0], Vec2i(348, 1472));
  EXPECT_EQ(places[4], Vec2i(540, 1280));
  EXPECT_EQ(places[8], Vec2i(732, 1088));
  EXPECT_EQ(places[9], places[0]);
}

TEST_F(OverlayRules, TheLibraryOffersTheSequenceFirstAndEveryStampOnce) {
  const auto names = [](std::int64_t sequence) {
    std::vector<std::string> found;
    for (const auto& entry : StampLibrary::For(-4, sequence).entries) {
      EXPECT_EQ(FindStampPicture(entry.name), entry.path);
      found.push_back(entry.name);
    }
    return found;
  };
  EXPECT_EQ(names(0).at(9), "common_sheet_10");
  EXPECT_EQ(names(2).at(0), "General stamps_flowers_1");
  EXPECT_EQ(names(7).at(0), "balloons10-14");
  EXPECT_THAT(names(2), testing::UnorderedElementsAreArray(names(3)));
}

TEST_F(OverlayRules, ColoursAndStylesAreSavedAsText) {
  EXPECT_EQ(ColorText({1, 0.5f, 1 / 3.f, 1}), "1/0.5/0.3333333/1");
  for (const char* text : {"1/0.5/0/1", "1/0,5/0/1", "1/5E-01/0/1/more"}) {
    EXPECT_EQ(ParseColorText(text), (Color{1, 0.5f, 0, 1})) << text;
  }
  for (const char* text : {"", "1/1/1", "1/red/1/1", "1/NaN/1/1", "1/1/1/1x", "///"}) {
    EXPECT_EQ(ParseColorText(text), kBlack) << text;
  }
  for (int style = 0; style < 8; ++style) EXPECT_EQ(ParseStyleText(StyleText(TextStyle(style))), TextStyle(style));
  EXPECT_EQ(ParseStyleText("1"), TextStyle::Normal);
}

TEST_F(OverlayRules, TypingLosesPictographsAndOneKnownLetterKeepsATextLatin) {
  EXPECT_EQ(CleanTypedText(" \nHo ☃ho\xff\nho 🎅❤️ "), "Ho ho\nho");
  for (const char* text : {"", "24-12 !", "Noël", "圣诞 x"})
    EXPECT_TRUE(IsFontSelectionAllowed(text, {Font()})) << text;
  for (const char* text : {"圣诞 2026!", "חג שמח"}) EXPECT_FALSE(IsFontSelectionAllowed(text, {Font()})) << text;
}

}  // namespace
}  // namespace tinsel
