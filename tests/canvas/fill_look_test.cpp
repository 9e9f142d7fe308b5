/*
 * Judges fills by screenshots and by the materials behind them. The tests on a ring open a page
 * drawn here, fill it with taps and measure the colours on both sides of the line or across areas.
 * Others ask the pattern and material classes directly, and check that textures and materials are
 * shared, let go and reset between uses. Effects are compared by drawing an example of each into a
 * small texture.
 */
#include "canvas/fill_drawer.h"
#include "canvas/fill_gradient_pattern_base_textures.h"
#include "canvas/fill_material_factory.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "screens/zoom_controller.h"
#include "startup/settings_theme.h"
#include "support/canvas_test.h"

namespace tinsel {
namespace {

// The largest difference in one channel, so that a change in a single colour is not averaged away;
// alpha is left out.
int Difference(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class FillLookTest : public CanvasTest {
 protected:
  static constexpr int kSide = 1000;

  /// A page with one smooth ring about its middle.
  void OpenRing(float radius, float lineWidth) {
    Bitmap page = Bitmap::Filled(kSide, kSide, TextureFormat::RGBA32);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Half a pixel is added because distances are taken from pixel centres, while the ring's
        // middle lies on the corner where four pixels meet.
        const float offLine = std::abs(std::hypot(x + 0.5f - kSide / 2, y + 0.5f - kSide / 2) - radius);
        // The line's edge fades over one pixel, centred on half the width: at 2.2 wide, alpha is 1
        // at 0.6 from the ring and 0 at 1.6.
        if (offLine < lineWidth) page.Set(x, y, kBlack.WithAlpha(lineWidth / 2 + 0.5f - offLine).ToColor32());
      }
    }
    data.Put("ring.png", AsText(EncodePng(page)));
    Start();
    OpenPage(*driver, "ring");
    FillDrawer::Instance()->SetCurrentFloodFillEffectValues({});
  }

  static Vec2i Middle() { return CanvasPixelOfPage(Vec2i{kSide / 2}); }
};

struct Ring {
  float radius, lineWidth;
};

class FillEdgeTest : public FillLookTest, public testing::WithParamInterface<Ring> {};

TEST_P(FillEdgeTest, AFillMeetsItsLineAndStaysBehindIt) {
  const auto [radius, lineWidth] = GetParam();
  OpenRing(radius, lineWidth);
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Middle());

  // The zoomed pass has to come second, since the view stays zoomed in after it.
  for (const bool zoomed : {false, true}) {
    if (zoomed) {
      // The pinch is centred on the ring at 60 degrees, so that this piece of the line stays in
      // view; the zoomed pass therefore samples just 50 to 70 degrees.
      for (int i = 0; i < 2; ++i) driver->Pinch(ScreenPointOf(Middle() + Vec2i(Rotated({radius, 0}, 60))), 100, 500);
      driver->Wait(1);
      ASSERT_FLOAT_EQ(ZoomController::Instance()->CurrentZoomFactor().x, ZoomController::MaxZoomFactor());
    }
    const Bitmap shot = Shot();
    // The middle falls between two pixels, 499 and 500 on a page of 1000, so the mean of their
    // points is the true centre.
    const Vec2 centre = (ScreenPointOf(Middle()) + ScreenPointOf(Middle() - 1)) / 2.f;
    const float scale = State().canvasRect.width / State().canvas.x;
    // Inside the ring any green is paper showing through; outside it any more red than green is the fill. Zoomed out,
    // the smoothed edges of a thin line and of the fill share screen pixels, which then hold a trace of paper: that is
    // no halo as long as they are darker than the fill.
    const auto lightness = [](Color32 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; };
    const float fillLightness = lightness(kRed.ToColor32());
    int paper = 0, spill = 0;
    float halo = 0;
    for (float angle = zoomed ? 50 : 0; angle < (zoomed ? 70 : 360); angle += 0.1f) {
      for (float across = -4; across < 4; across += 0.15f) {
        const Vec2i at = centre + Rotated({radius + across, 0}, angle) * scale;
        // Cutting the position down to a whole screen pixel has moved the sample, so its distance
        // is measured again from that pixel's centre.
        const float offLine = glm::distance(Vec2(at) + 0.5f, centre) / scale - radius;
        const Color32 seen = shot.At(at.x, at.y);
        if (offLine < 0) halo = std::max(halo, lightness(seen) - fillLightness);
        if (offLine < (zoomed ? 0 : -lineWidth / 2)) paper = std::max<int>(paper, seen.g);
        // White paper and the black line both have as much red as green, so what is left of the
        // difference comes from the fill.
        if (offLine > 0.7f) spill = std::max(spill, seen.r - seen.g);
      }
    }
    EXPECT_LE(halo, 1) << "zoomed: " << zoomed;
    EXPECT_LE(paper, 8) << "zoomed: " << zoomed;
    EXPECT_LE(spill, 16) << "zoomed: " << zoomed;
  }
}

// The larger rings are filled at half resolution.
INSTANTIATE_TEST_SUITE_P(Rings, FillEdgeTest, testing::Values(Ring{120, 2.2f}, Ring{300, 2.2f}, Ring{301, 5}));

TEST_F(FillLookTest, ASeamlessPatternRunsOnAcrossAreas) {
  OpenRing(120, 3);
  // Its tile is a whole number of canvas pixels.
  constexpr int kTile = 150;
  FillDrawer::Instance()->SetCurrentFloodFillPatternValues(
      {FloodFillPatternType::dots, float(State().canvas.x) / kTile, 1, true});
  Drawer().ChangeCurColor(kGreen);
  TapCanvas(*driver, Middle());
  TapCanvas(*driver, Middle() + 300);

  const Bitmap shot = Shot();
  int aligned = 0, shifted = 0;
  for (int y = -70; y < 70; y += 3) {
    for (int x = -70; x < 70; x += 3) {
      const Vec2i pixel = Middle() + Vec2i{x, y};
      aligned += Difference(ColorOnScreenAt(shot, pixel), ColorOnScreenAt(shot, pixel + 2 * kTile));
      // Three pixels more break the match with the tiles. This sum is the control: on a flat fill
      // both would be 0 and the test would fail.
      shifted += Difference(ColorOnScreenAt(shot, pixel), ColorOnScreenAt(shot, pixel + 2 * kTile + 3));
    }
  }
  EXPECT_LT(2 * aligned, shifted);
}

// The pattern buttons and the fills ask for small copies; the whole patterns that they were made from are let go.
TEST_F(FillLookTest, AWholePatternIsKeptOnlyWhileSomethingHoldsIt) {
  Start();
  FillGradientPatternBaseTextures& patterns = *FillGradientPatternBaseTextures::Instance();
  for (const FloodFillPatternType type : {FloodFillPatternType::bark, FloodFillPatternType::dots}) {
    SpritePtr whole = patterns.GetPatternTexture(type);
    EXPECT_EQ(patterns.GetPatternTexture(type), whole) << "a pattern in use is loaded again";
    EXPECT_EQ(patterns.GetPatternTile(type, 1e6f), whole->texture);

    // The test keeps nothing but a weak pointer from here on, which can tell whether something
    // else still holds the sprite.
    const std::weak_ptr<const Sprite> let = std::exchange(whole, nullptr);
    const TexturePtr tile = patterns.GetPatternTile(type, 8);
    EXPECT_LE(tile->Width(), 16);
    EXPECT_TRUE(let.expired()) << "the whole pattern is held after its copy was made";
    EXPECT_EQ(patterns.GetPatternTile(type, 8), tile);
  }
}

TEST_F(FillLookTest, EveryEffectLooksDifferentOnLightDarkAndSaturatedColours) {
  Start();
  FillMaterialFactory& factory = *FillMaterialFactory::Instance();
  const auto& effects = SettingsTheme::FillEffects();
  for (const Color color : {Color::Hex(0xffe9a8), Color::Hex(0x1c2a5a), kRed}) {
    std::vector<Bitmap> examples;
    for (const FloodFillEffectModel& effect : effects) {
      const TexturePtr example = Texture::Create(64, 64, TextureFormat::RGB24);
      const MaterialPtr material = factory.GetExampleMaterial(effect, {}, color);
      Blit(FillMaterialFactory::ExampleShape()->texture, example, material);
      factory.PutMaterialBackInPool(material);
      examples.push_back(example->Pixels());
    }
    EXPECT_THAT(examples[0].At(20, 40), IsColor(color));
    for (std::size_t a = 0; a < effects.size(); ++a) {
      for (std::size_t b = 0; b < a; ++b) {
        int most = 0;
        for (int i = 0; i < 64; ++i)
          most = std::max(most, Difference(examples[a].At(i, 63 - i), examples[b].At(i, 63 - i)));
        EXPECT_GT(most, 20) << effects[a].Name << " and " << effects[b].Name;
      }
    }
  }
}

TEST_F(FillLookTest, APooledMaterialKeepsNothingOfItsLastUse) {
  Start();
  FillMaterialFactory& factory = *FillMaterialFactory::Instance();
  const FloodFillEffectModel outline{.OutlineIntensity = 1, .OutlineWidth = 4};
  const MaterialPtr first = factory.GetFillMaterial(outline, {}, kRed, {{0, 0}, {100, 50}, 2}, {50, 0});
  // One texel stands for two pixels at this frame's factor, so a width of 4 becomes 2.
  EXPECT_EQ(first->GetFloat("_OutlineWidth"), 2);
  EXPECT_EQ(first->GetTextureOffset("_GradientTex"), Vec2(0, 0.375f));
  // 0.5 over 100 texels and 0.25 over 50 are the same step, so the gradient is not stretched.
  EXPECT_EQ(first->GetTextureScale("_GradientTex"), Vec2(0.5f, 0.25f));
  factory.PutMaterialBackInPool(first);
  factory.PutMaterialBackInPool(Material::Create());

  EXPECT_TRUE(factory.GetExampleMaterial({}, {}, kRed)->HasProperty("_InvertGradient"));
  EXPECT_EQ(factory.GetExampleMaterial(outline, {}, kRed), first);
  EXPECT_EQ(first->GetTextureScale("_GradientTex"), Vec2(1, 1));
}

TEST(FillMaterial, LightAndBrightColoursGetAStrongerGradient) {
  // The result is the factor times the 0.5 passed in: yellow doubles it to 1, black leaves it at
  // 0.5.
  for (const auto& [color, factor] : {std::pair{kWhite, 1.7f}, {{1, 0, 0}, 1.4485f}, {kBlack, 1}, {{1, 1, 0}, 2}})
    EXPECT_NEAR(FillMaterialFactory::adjustGradientIntensity(color, 0.5f), factor / 2, 1e-4f);
}

}  // namespace
}  // namespace tinsel
