/*
 * Checks helpers for geometry and textures by their visible results: places and sizes relative to
 * a parent, textures mixed or resized, and a shape cut out of an image. Relative places and sizes
 * are taken and then turned back, so the functions for both directions must agree.
 */
#include "foundation/cut_out.h"
#include "foundation/sprite_and_texture_helper.h"
#include "foundation/texture_extensions.h"
#include "foundation/vantors_transform_helper.h"
#include "platform/gfx/texture.h"
#include "support/ui_test.h"

namespace tinsel {
namespace {

using TextureHelpers = UiTest;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

TexturePtr Plain(Color color, int side = 4) {
  return Texture::Create(Bitmap::Filled(side, side, TextureFormat::RGBA32, color.ToColor32()));
}

TEST_F(TextureHelpers, RelativePlacesAndSizesComeBackInAZoomedParent) {
  using Helper = VantorsTransformHelper;
  const Node parent = At({100, 200, 200, 100}).Scale(2);
  const Transform& frame = parent.GetTransform();
  const Transform& child = Place(parent.Child("Child"), {25, 70, 50, 10}).GetTransform();

  const Vec2 place = Helper::GetRelativePositionOfTransformInATransform(frame, child);
  // The child's centre is at (50, 75) in its parent of 200 by 100, before the zoom, hence 0.25 and
  // 0.75.
  EXPECT_EQ(place, Vec2(0.25f, 0.75f));
  EXPECT_EQ(Helper::GetChildPositionBasedOnRelativePositionWithinAParentTransform(frame, place), child.Position());
  const Vec2 size = Helper::GetRelativeSizeOfTransformInATransform(frame, child, {2, 2});
  EXPECT_EQ(Helper::GetChildSizeBasedOnRelativeSizeWithinAParentTransform(frame, size), Vec2(100, 20));
  // Zoomed about its centre (200, 250), the parent covers 0 to 400 by 150 to 350, so this is a
  // corner and the edge counts as inside.
  EXPECT_TRUE(Helper::IsPositionWithinBoundariesParentTransform(frame, {400, 150}));
  EXPECT_FALSE(Helper::IsPositionWithinBoundariesParentTransform(frame, {400, 149}));

  Transform& inset = root.Child("Inset").GetTransform();
  Helper::SetLeft(inset, 1);
  Helper::SetRight(inset, 2);
  Helper::SetTop(inset, 3);
  Helper::SetBottom(inset, 4);
  EXPECT_THAT(inset.WorldRect(), IsRect(1, 4, 597, 993));
}

TEST_F(TextureHelpers, CombiningLaysEachPresentTextureOverTheFirst) {
  auto& helper = root.Add<SpriteAndTextureHelper>();
  const TexturePtr white = SpriteAndTextureHelper::CreateWhiteTexture(8, 6);
  EXPECT_NE(Texture::White()->Size(), white->Size());
  EXPECT_EQ(helper.CombineTextures({white}), nullptr);
  // A null second texture ends the call with the first one itself, though red follows; a later
  // null, as below, is stepped over.
  EXPECT_EQ(helper.CombineTextures({white, nullptr, Plain(kRed)}), white);

  const TexturePtr mixed =
      helper.CombineTextures({white, Plain(kRed.WithAlpha(0.5f)), nullptr, Plain(kBlue.WithAlpha(0.5f))});
  EXPECT_EQ(mixed->Size(), Vec2i(8, 6));
  EXPECT_FALSE(mixed->HasAlpha());
  // Half red over white gives (1, 0.5, 0.5), and half blue over that (0.5, 0.25, 0.75). The pixel
  // lies outside the overlays' own 4 by 4, so they must be stretched to the first texture's size.
  EXPECT_THAT(mixed->PixelAt(7, 5), IsColor({0.5f, 0.25f, 0.75f}));
  EXPECT_THAT(white->PixelAt(7, 5), IsColor(kWhite));
}

TEST_F(TextureHelpers, ShadingResizesInPlaceToAtLeastOnePixel) {
  const TexturePtr texture = Plain(kRed, 16);
  TextureExtensions::VantorShade(*texture, 0, 5);
  EXPECT_EQ(texture->Size(), Vec2i(1, 5));
  EXPECT_THAT(texture->PixelAt(0, 4), IsColor(kRed));
}

TEST_F(TextureHelpers, AMaskCutsItsShapeOutOfTheImageAfterIt) {
  At({0, 0, 600, 600}).Paint(kBlue);
  // The disc is centred on (300, 300) with a radius of 200, so (110, 110), about 269 away, is
  // outside it.
  Node(At({100, 100, 400, 400}).Add<CutOutMask>()).Disc(kRed);
  Node(At({0, 0, 600, 600}).Add<CutOutImage>()).Paint(kBlack);
  At({290, 290, 20, 20}).Paint(kWhite);

  const Bitmap shot = Shot();
  EXPECT_THAT(shot.At(200, 300), IsColor(kBlue));
  EXPECT_THAT(shot.At(110, 110), IsColor(kBlack)) << "beside the disc, in the mask's rectangle";
  EXPECT_THAT(shot.At(50, 300), IsColor(kBlack));
  EXPECT_THAT(shot.At(300, 300), IsColor(kWhite));
}

}  // namespace
}  // namespace tinsel
