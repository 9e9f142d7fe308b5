/*
 * Checks how a flooded area becomes a mask: the frame that holds it, the patches that cover it and
 * the depth of its pixels behind the edge. Flooding a page without lines gives the mask test an
 * area that fills the canvas.
 */
#include "canvas/fill/fill_mask.h"

#include <gtest/gtest.h>

#include "canvas/fill/edge_depth.h"
#include "canvas/fill/fill_canvas.h"

namespace tinsel {
namespace {

TEST(FillMask, OnlyLargeAreasAreHeldAtHalfResolution) {
  const auto frameFor = [](Vec2i grownSize) { return FillFrame::Around({{12, 12}, grownSize + 7}, {1000, 1000}); };
  EXPECT_EQ(frameFor({400, 399}).resizeFactor, 1);
  EXPECT_EQ(frameFor({400, 399}).size, Vec2i(400, 399));
  EXPECT_EQ(frameFor({401, 400}).resizeFactor, 2);
  EXPECT_EQ(frameFor({401, 400}).size, Vec2i(201, 200));
  // The frame begins at 10, so 201 cells of two pixels span 402 and put the centre at 10 + 201 =
  // 211.
  EXPECT_EQ(frameFor({401, 400}).Centre(), Vec2(211, 210));
}

TEST(FillMask, AnEmptyCanvasOfAnyShapeIsCoveredAndNothingBeyondIt) {
  for (const Vec2i& size : {Vec2i{2001, 401}, Vec2i{401, 1203}, Vec2i{640, 400}, Vec2i{7, 3}}) {
    FillCanvas canvas;
    canvas.Reset(size);
    const FloodedArea area = canvas.Flood({1, 1});
    const FillMask mask = MakeFillMask(area.pixels, area.box, canvas.Lines());
    EXPECT_EQ(mask.owned, area.pixels.Cropped(mask.frame.Pixels()));

    // An overhang or an overlap makes the sum too large, a gap too small. At half resolution 2001
    // by 401 pixels make 200600.25 texels, so patches have to end on half texels.
    float patched = 0;
    for (const Rect& patch : mask.patches) patched += patch.width * patch.height;
    EXPECT_EQ(patched * mask.frame.resizeFactor * mask.frame.resizeFactor, size.x * size.y);
  }
}

TEST(FillMask, DepthIsTheDistanceToTheEdgeUpToItsReach) {
  const Vec2i size{41, 41};
  Bytes inside(size.x * size.y, 1);
  // The single 0 is the edge and the border of the picture is none: 6, 8 away from it gives 10.
  inside[20 + 20 * size.x] = 0;
  const Bytes depth = EdgeDepth(inside, size, kMostEdgeReach);
  for (const Vec2i& offset : {Vec2i{6, 8}, Vec2i{-12, 5}, Vec2i{0, -7}, Vec2i{14, 14}, Vec2i{-20, 20}}) {
    EXPECT_NEAR(depth[20 + offset.x + (20 + offset.y) * size.x] / float(kDepthPerTexel),
                std::min<float>(glm::length(Vec2(offset)), kMostEdgeReach), 0.2f);
  }
}

}  // namespace
}  // namespace tinsel
