/*
 * Pins down small rules of the canvas that need no running app: canvas sizes, the line mask, the
 * order in which stamps and texts come back, and the shape of strokes. The tests call free
 * functions and StrokePath directly with hand-worked numbers, many of them just on either side of
 * a limit.
 */
#include <gmock/gmock.h>

#include "canvas/canvas_size.h"
#include "canvas/line_mask.h"
#include "canvas/restoring_order.h"
#include "canvas/stroke_path.h"
#include "overlays/stamp_save_object.h"
#include "overlays/text_save_object.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

TEST(CanvasSize, NewWorkGetsAMarginAndTheProportionsOfTheViewport) {
  // The width of 1000 gets a tenth more, 1100, and the height follows the viewport: 1100 * 1500 /
  // 1080 is about 1528. Margins are rounded up per side: 1024 needs 51.2, takes 52, and becomes
  // 1128.
  EXPECT_EQ(CanvasSizeForNewWork({1000, 800}, true, {1080, 1500}), Vec2i(1100, 1528));
  EXPECT_EQ(CanvasSizeForNewWork({1024, 1024}, true, {1080, 1498}), Vec2i(1128, 1566));
  EXPECT_EQ(CanvasSizeForNewWork({1024, 1024}, true, {1600, 1500}), Vec2i(1204, 1128));
  // Without a margin the longer side stays at 1001 and the other is extended to the square
  // viewport.
  EXPECT_EQ(CanvasSizeForNewWork({1001, 801}, false, {1000, 1000}), Vec2i(1001, 1001));
  EXPECT_EQ(CanvasSizeForNewWork({1080, 1080}, false, {1080, 1080}), Vec2i(1080, 1080));
}

TEST(CanvasSize, TheFormatOfSavedWorkShowsInEitherSideOfItsLayer) {
  const Vec2i picture{1024, 1024};
  // A tenth more than 1024 is 1126.4. A side of 1125 or 1129 still passes for it, but 1124 and
  // 1130 do not.
  EXPECT_TRUE(IsNewFormat({1129, 1600}, picture));
  EXPECT_TRUE(IsNewFormat({1600, 1125}, picture));
  EXPECT_FALSE(IsNewFormat({1130, 1124}, picture));
}

TEST(CanvasSize, AnOldLayerIsScaledUntilThePictureTakesNineTenthsOfIt) {
  const Vec2i picture{1024, 1024};
  // 1024 / 0.9 is about 1138 for the shorter side, and 1000 grows by the same factor to 1580. The
  // layer of 1137 below is large enough and keeps its size.
  EXPECT_EQ(CanvasSizeForOldFormat({720, 1000}, picture), Vec2i(1138, 1580));
  EXPECT_EQ(CanvasSizeForOldFormat({1000, 720}, picture), Vec2i(1580, 1138));
  EXPECT_EQ(CanvasSizeForOldFormat({1137, 1501}, picture), Vec2i(1137, 1501));
}

TEST(LineMask, MarksWhatIsMostlyOpaqueWithThePictureInTheMiddle) {
  Bitmap picture = Bitmap::Filled(2, 2, TextureFormat::ARGB32);
  // Alpha 151 is marked and 150 is not. Colour plays no part, as the white pixel at (1, 1) is
  // marked too.
  picture.Set(0, 0, {0, 0, 0, 151});
  picture.Set(1, 0, {0, 0, 0, 150});
  picture.Set(1, 1, {255, 255, 255, 255});
  EXPECT_THAT(MakeLineMask(picture, {4, 4}), ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0));
  // An odd margin must not shear the rows.
  EXPECT_THAT(MakeLineMask(picture, {3, 3}), ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 0));
}

TEST(LineMask, ACanvasSmallerThanThePictureGetsItsMiddle) {
  Bitmap picture = Bitmap::Filled(6, 5, TextureFormat::RGBA32, {0, 0, 0, 255});
  // The hole shows which part is taken: a canvas of 2 by 1 gets columns 2 and 3 of row 2, hence 1,
  // 0.
  picture.Set(3, 2, {});
  EXPECT_THAT(MakeLineMask(picture, {2, 1}), ElementsAre(1, 0));
  EXPECT_THAT(MakeLineMask(picture, {8, 1}), ElementsAre(0, 1, 1, 1, 0, 1, 1, 0));
}

TEST(RestoringOrder, KeepsRecordsWhoseOrdersRepeatOrAreOutOfRange) {
  std::vector<TextSaveObject> texts(3);
  std::vector<StampSaveObject> stamps(3);
  texts[0].sortingOrder = 99;
  texts[1].sortingOrder = stamps[0].sortingOrder = stamps[2].sortingOrder = 1;
  stamps[1].sortingOrder = -4;
  // Orders run -4, 0, 1, 1, 1, 99, with texts[2] at its default of 0. On a tie stamps come before
  // texts, and stamps keep their own sequence.
  const std::vector<SavedStampOrText> expected{&stamps[1], &texts[2], &stamps[0], &stamps[2], &texts[1], &texts[0]};
  EXPECT_EQ(InRestoringOrder(texts, stamps), expected);
}

TEST(StrokePath, WidthsRoundHalvesToEven) {
  // The product of the arguments counts 7.5 per million: 1.92 million gives 14.4, so 14. The
  // halves below go to 8 and to 4.
  EXPECT_EQ(StrokeWidth(10, 100, 1920), 14);
  EXPECT_EQ(StrokeWidth(125, 50, 160), 8);  // 7.5
  EXPECT_EQ(StrokeWidth(125, 100, 48), 4);  // 4.5
}

TEST(StrokePath, OnlyACornerThatAlmostDoublesBackIsOpenedUp) {
  const StrokeSettings settings{.minOptimizationAngle = 2, .maxOptimizationAngle = 30};
  const Vec2 from{-50, 0}, corner{0, 0};
  const struct {
    float turn;
    std::optional<float> limitedTo;
  } cases[] = {{0, {}}, {149, {}}, {151, 150}, {177, 150}, {179, {}}, {181, {}}, {183, 210}, {209, 210}, {211, {}}};
  // A turn of 0 goes straight on and 180 straight back, so the corner measures 180 minus the turn.
  // 151 leaves 29 degrees, below the maximum of 30, and is held at 150; 179 leaves 1, below the
  // minimum of 2, and is left alone.
  for (const auto& [turn, limitedTo] : cases) {
    const Vec2 point = Rotated({40, 0}, turn);
    // An adjusted point also moves closer, to 8 from the corner instead of 40.
    const Vec2 expected = limitedTo ? Rotated({8, 0}, *limitedTo) : point;
    EXPECT_LT(glm::distance(OptimizeAngle(from, corner, point, 10, settings), expected), 0.001f) << turn;
  }
}

TEST(StrokePath, GrowsFromADotThroughEveryAcceptedPointUntilItIsFull) {
  StrokePath path({0, 0}, 10, {});
  EXPECT_FALSE(path.Add({4, 0}));
  EXPECT_TRUE(path.IsDot());

  path.Add({20, 0});
  EXPECT_THAT(std::vector(path.Points().begin(), path.Points().end()), ElementsAre(Vec2(0, 0), Vec2(20, 0)));

  std::vector<Vec2> fingers;
  for (int i = 2; !path.IsFull(); ++i) {
    // A gentle zigzag: after the first step of 20, the points lie 25 apart, far enough to be
    // accepted.
    fingers.emplace_back(20 * i, 15 * (i % 2));
    ASSERT_TRUE(path.Add(fingers.back()));
    ASSERT_LT(glm::distance(path.Points().back(), fingers.back()), 0.01f) << "point " << i;
  }
  // Checked again at the end, because later points must not displace the earlier ones.
  for (Vec2 finger : fingers) {
    EXPECT_TRUE(std::ranges::any_of(path.Points(), [&](Vec2 p) { return glm::distance(p, finger) < 0.01f; }));
  }
}

}  // namespace
}  // namespace tinsel
