/*
 * Runs each picture adjustment on textures of a few pixels and compares the result with colours
 * worked out by hand. Several calls use one texture as both source and destination, so working in
 * place is covered as well.
 */
#include "platform/gfx/adjustments.h"

#include "platform/gfx/pictures.h"
#include "support/graphics_test.h"

namespace tinsel {
namespace {

using AdjustmentsTest = GraphicsTest;

// Colours are listed row by row from y = 0, and the height follows from their number. A wrong size
// returns from this helper before any pixel is read.
void ExpectPicture(const TexturePtr& texture, int width, std::vector<Color> colors) {
  ASSERT_EQ(texture->Size(), Vec2i(width, colors.size() / width));
  for (int i = 0; i < std::ssize(colors); ++i)
    EXPECT_THAT(texture->PixelAt(i % width, i / width), IsColor(colors[i])) << i;
}

TEST_F(AdjustmentsTest, GradesThroughATableAndKeepsAlpha) {
  Bitmap swapping = Bitmap::Filled(1024, 32, TextureFormat::RGB24);
  for (int y = 0; y < 32; ++y) {
    // The table is 32 tiles side by side: red runs across a tile, green along y, and blue picks
    // the tile. Each entry holds (green, blue, red), so {0.2, 0.5, 0.9} becomes {0.5, 0.9, 0.2}.
    for (int x = 0; x < 1024; ++x) swapping.Set(x, y, Color{y / 31.f, x / 32 / 31.f, x % 32 / 31.f}.ToColor32());
  }
  const auto picture = TextureOf(3, {{0.2f, 0.5f, 0.9f}, kWhite, kBlue.WithAlpha(0.5f)});
  GradeColors(picture, picture, Texture::Create(swapping));
  // Without a table the picture stays as it is.
  GradeColors(picture, picture, nullptr);
  ExpectPicture(picture, 3, {{0.5f, 0.9f, 0.2f}, kWhite, kGreen.WithAlpha(0.5f)});
}

TEST_F(AdjustmentsTest, OverlaysBlendAsFarAsIntensityAndMaskAllow) {
  const Color grey{0.5f, 0.5f, 0.5f};
  const auto picture = TextureOf(2, {grey, kClear}), result = Texture::Create(2, 1);
  ApplyOverlay(picture, result, {.color = kRed, .intensity = 0.5f});
  ExpectPicture(result, 2, {{0.75f, 0.25f, 0.25f}, kRed.WithAlpha(0.5f)});
  // Scale -1 with offset 1 mirrors the overlay, so the left pixel gets blue. The mask is clear on
  // the right, which leaves that pixel untouched.
  ApplyOverlay(picture, result,
               {.texture = TextureOf(2, {kRed, kBlue}), .scale = {-1, 1}, .offset = {1, 0}, .mask = picture});
  ExpectPicture(result, 2, {kBlue, kClear});
  // Linear light is base + 2 * overlay - 1: for red, 0.5 + 1.2 - 1 = 0.7.
  ApplyOverlay(picture, result, {.color = {0.6f, 0.5f, 0.3f}, .blend = ColorOverlay::Blend::LinearLight});
  ExpectPicture(result, 2, {{0.7f, 0.5f, 0.1f}, kClear});
}

TEST_F(AdjustmentsTest, TwoReplacementsInvertLineArt) {
  const Color dark{0.1f, 0.1f, 0.1f};
  const auto picture = TextureOf(3, {kWhite, kBlack, kRed});
  // White has to go first; the other way round, the new white would turn dark together with the
  // old.
  ReplaceColor(picture, picture, kWhite, dark, 6);
  ReplaceColor(picture, picture, kBlack, kWhite, 6);
  ExpectPicture(picture, 3, {dark, kWhite, kRed});
}

TEST_F(AdjustmentsTest, CropsFlipsAndTurns) {
  const auto picture = TextureOf(2, {kRed, kGreen, kBlue, kWhite}), result = Texture::Create(2, 2);
  FlipTexture(picture, result, true, false);
  ExpectPicture(result, 2, {kGreen, kRed, kWhite, kBlue});
  CropTexture(picture, result, {0, 0.5f, 1, 0.5f});
  ExpectPicture(result, 2, {kBlue, kWhite});
  RotateTexture(result, result, 1);
  ExpectPicture(result, 1, {kBlue, kWhite});
}

TEST_F(AdjustmentsTest, BlurSoftensAnEdgeAndSharpenSteepensIt) {
  const Color dark{0.25f, 0.25f, 0.25f}, light{0.75f, 0.75f, 0.75f};
  // Enlarged with point filtering, two pixels become a hard step between x = 31 and x = 32.
  const auto edge = TextureOf(2, {dark, light}, {.filter = FilterMode::Point});
  edge->Resize(64, 1);
  edge->SetFilter(FilterMode::Bilinear);
  const auto result = Texture::Create(64, 1);
  BlurTexture(edge, result, 10);
  for (int x = 27; x < 37; ++x) EXPECT_LT(result->PixelAt(x, 0).r, result->PixelAt(x + 1, 0).r) << x;
  EXPECT_THAT(result->PixelAt(10, 0), IsColor(dark));

  SharpenTexture(edge, result, 1);
  EXPECT_THAT(result->PixelAt(31, 0), IsColor({0.125f, 0.125f, 0.125f}));
  EXPECT_THAT(result->PixelAt(10, 0), IsColor(dark));
}

}  // namespace
}  // namespace tinsel
