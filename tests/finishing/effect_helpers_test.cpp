/*
 * Checks the arithmetic that lays an effect texture over a picture, and the helpers that apply it
 * to an outline, a mask and a hard edge. The tiling tests need no graphics; the others render tiny
 * bitmaps and read single pixels or material values back.
 */
#include "finishing/effects/line_adjuster.h"
#include "finishing/effects/masking_helper.h"
#include "finishing/effects/outline_helper.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "support/graphics_test.h"

namespace tinsel {
namespace {

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 1e-5f; }

TEST(TilingTest, KeepsThePicturesProportionsWithinThreeQuartersOfTheTexture) {
  // The longer side gets 0.75 and the other follows the picture: 0.75 * 1536 / 2048 = 0.5625. The
  // small picture in the third case is not enlarged: 256 / 1024 = 0.25 and 256 / 512 = 0.5.
  EXPECT_THAT(TilingScale({1024, 1024}, {2048, 1536}), IsAt(0.75, 0.5625));
  EXPECT_THAT(TilingScale({1024, 1024}, {1000, 2000}), IsAt(0.375, 0.75));
  EXPECT_THAT(TilingScale({1024, 512}, {256, 256}), IsAt(0.25, 0.5));

  // The room left over is 0.25 by 0.4375. Crops 1 and 3 use it along one axis, crop 4 takes half
  // of both, and numbers outside 0 to 4 give no offset.
  const Vec2 scale{0.75f, 0.5625f};
  EXPECT_THAT(*CropOffset(scale, 1), IsAt(0, 0.4375));
  EXPECT_THAT(*CropOffset(scale, 3), IsAt(0.25, 0));
  EXPECT_THAT(*CropOffset(scale, 4), IsAt(0.125, 0.21875));
  EXPECT_FALSE(CropOffset(scale, -1) || CropOffset(scale, 5));
}

using EffectHelpersTest = GraphicsTest;

TEST_F(EffectHelpersTest, AnOutlineGetsThePartOfTheEffectThatLiesUnderIt) {
  auto& helper = SceneObject::Create("Helper").Add<OutlineHelper>();
  const MaterialPtr material = Material::Create("Finishing/LiveOutline");
  helper.AddBlendTextureToMaterial(*material, "knit", 2, 0.5f, {256, 128}, {512, 256});
  // The whole picture would take 0.5 by 0.25 at (0.5, 0.75). The outline is half as large each way
  // and lies in its middle, which adds 0.125 and 0.0625 to the offset.
  EXPECT_THAT(material->GetTextureScale("_BlendTexture"), IsAt(0.25, 0.125));
  EXPECT_THAT(material->GetTextureOffset("_BlendTexture"), IsAt(0.625, 0.8125));
  EXPECT_EQ(material->GetFloat("_BlendIntensity"), 0.5f);

  helper.AddBlendTextureToMaterial(*material, "missing", 2, 1, {256, 128}, {512, 256});
  // A texture that cannot be found turns the blending off, although an intensity of 1 was asked
  // for.
  EXPECT_EQ(material->GetFloat("_BlendIntensity"), 0);
}

TEST_F(EffectHelpersTest, AMaskedEffectShowsOnlyWhereThePictureIs) {
  constexpr Color kGrey = Color::Hex(0x808080);
  Bitmap half = Bitmap::Filled(2, 1, TextureFormat::RGBA32);
  half.Set(1, 0, kGrey.ToColor32());
  auto& helper = SceneObject::Create("Helper").Add<MaskingHelper>();
  const TexturePtr result = helper.Apply(Texture::Create(half), Texture::Create(2, 1), "starlight", 0, 1);
  // The left pixel was never painted and must stay clear. The right one takes on the effect and
  // stays opaque.
  EXPECT_THAT(result->PixelAt(0, 0), IsColor(kClear));
  EXPECT_THAT(result->PixelAt(1, 0), testing::Not(IsColor(kGrey)));
  EXPECT_EQ(result->PixelAt(1, 0).a, 255);
}

TEST_F(EffectHelpersTest, TheLineAdjusterSoftensAnEdgeAndLeavesFlatColour) {
  Bitmap edge = Bitmap::Filled(32, 1, TextureFormat::RGBA32, kWhite.ToColor32());
  for (int x = 0; x < 16; ++x) edge.Set(x, 0, kBlack.ToColor32());
  const TexturePtr result = Texture::Create(32, 1);
  camera.Object().Add<LineAdjuster>().OnRenderImage(Texture::Create(edge), result);
  // Pixel 15 is the last black one before the edge and must get lighter. Pixel 25 lies well inside
  // the white and must not change.
  EXPECT_GT(result->PixelAt(15, 0).r, 0);
  EXPECT_THAT(result->PixelAt(25, 0), IsColor(kWhite));
}

}  // namespace
}  // namespace tinsel
