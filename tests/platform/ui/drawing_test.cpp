/*
 * Draws small scenes of interface nodes and reads single pixels back from a screenshot. The scenes
 * are chosen so that a wrong order, clip, fade or fit changes a colour at a known point;
 * coordinates count from the bottom left, and bare screen is white. The last test compares
 * revision counters instead, to show that a screen at rest causes no work.
 */
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/ui/canvas.h"
#include "support/ui_test.h"

namespace tinsel {
namespace {

using UiDrawing = UiTest;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Three texels in a row: red, green, blue.
SpritePtr Stripes(Sprite::Border border = {}) {
  Bitmap bitmap = Bitmap::Filled(3, 1, TextureFormat::RGB24);
  for (int x = 0; const Color color : {kRed, kGreen, kBlue}) bitmap.Set(x++, 0, color.ToColor32());
  auto sprite = std::make_shared<Sprite>();
  // Point filtering keeps the stripes hard, so a pixel has one of the three colours and never a
  // blend.
  sprite->texture = Texture::Create(bitmap, {.filter = FilterMode::Point});
  sprite->border = border;
  return sprite;
}

TEST_F(UiDrawing, FollowsTheTreeExceptWhereACanvasSortsOrCullsOnItsOwn) {
  const Node own = At({0, 0, 100, 100}).Paint(kBlue).OwnCanvas(1);
  const Node inner = At({0, 0, 300, 100}).Paint(kRed).InnerCanvas();
  At({0, 0, 200, 100}).Paint(kGreen);
  const auto expectColors = [](Color a, Color b, Color c) {
    const Bitmap shot = Shot();
    EXPECT_THAT((std::array{shot.At(50, 50), shot.At(150, 50), shot.At(250, 50)}),
                testing::ElementsAre(IsColor(a), IsColor(b), IsColor(c)));
  };
  // Blue was added first but its own canvas sorts it above green. Red's inner canvas has no order
  // of its own, so it stays below green and shows only beyond x = 200.
  expectColors(kBlue, kGreen, kRed);

  inner.Get<Canvas>().SetEnabled(false);
  expectColors(kBlue, kGreen, kWhite);

  own.Layer("Stamp");
  // The camera now sees only the layer of the blue node, so its canvas is drawn although the
  // root's content is culled.
  camera.SetCullingMask(Layers::MaskOf("Stamp"));
  expectColors(kBlue, kWhite, kWhite);

  // The root canvas takes the nested one with it, even though that one sorts on its own.
  root.Get<Canvas>().SetEnabled(false);
  expectColors(kWhite, kWhite, kWhite);
}

TEST_F(UiDrawing, ClipsAndFadesReachEverythingBelowThemAndNothingAfter) {
  const Node outer = At({100, 100, 200, 200}).Clip().Alpha(0.5f);
  // Inner starts at x = 200 and outer ends at 300, so of the huge black child only 200 to 300
  // remains. Its own canvas frees it from neither the clips nor the fade.
  outer.Child("Inner").Move(100, 0).Clip().Child("Wide").Fill(-500).Paint(kBlack).OwnCanvas(1);
  outer.Child("Corner").Size(50).Pin(at::kBottomLeft, {-25, -25}).Paint(kBlack);
  At({0, 0, 50, 50}).Paint(kRed);

  const Bitmap shot = Shot();
  const Color grey{0.5f, 0.5f, 0.5f};
  for (const Vec2i& p : {Vec2i{200, 100}, {299, 299}, {100, 100}}) EXPECT_THAT(shot.At(p.x, p.y), IsColor(grey));
  for (const Vec2i& p : {Vec2i{199, 200}, {300, 200}, {250, 99}, {250, 300}, {99, 100}}) {
    EXPECT_THAT(shot.At(p.x, p.y), IsColor(kWhite));
  }
  EXPECT_THAT(shot.At(25, 25), IsColor(kRed));
}

TEST_F(UiDrawing, ALargeRoundedBoxHasASmoothEdgeAndNoSeamsAtAnyAngle) {
  // Half transparent, so that parts drawn twice would show as darker seams.
  const Node disc = At({100, 300, 400, 400}).Disc(kBlack.WithAlpha(0.5f));
  for (const float degrees : {0.f, 17.f}) {
    disc.Rotate(degrees);
    const Bitmap shot = Shot();
    int wrong = 0;
    for (int y = 290; y < 710; ++y) {
      for (int x = 90; x < 510; ++x) {
        // Coverage falls from 1 to 0 over one pixel around the radius of 200: a pixel centre at
        // distance 199.5 is full, at 200 half, at 200.5 empty.
        const float coverage = Clamp01(200.5f - glm::distance(Vec2(x, y) + 0.5f, Vec2{300, 500}));
        wrong += std::abs(shot.At(x, y).r - 255 * (1 - coverage / 2)) > 4;
      }
    }
    EXPECT_EQ(wrong, 0) << degrees;
  }
}

TEST_F(UiDrawing, RingsBordersGradientsAndShadows) {
  At({0, 0, 200, 200}).Ring(kRed, 10);
  At({300, 0, 200, 200}).Gradient(kBlack, kGreen).Rounded(20).Border(kBlue, 4);
  At({100, 400, 300, 300}).Paint(kRed, 30).Shadow({kBlack, 10, {0, -10}});

  const Bitmap shot = Shot();
  EXPECT_THAT(shot.At(5, 100), IsColor(kRed));
  EXPECT_THAT(shot.At(11, 100), IsColor(kWhite));
  EXPECT_THAT(shot.At(302, 100), IsColor(kBlue));
  // Black is at the top and green at the bottom; 50 of 200 up leaves three quarters of the green.
  EXPECT_THAT(shot.At(400, 50), IsColor({0, 0.75f, 0}));
  EXPECT_THAT(shot.At(250, 401), IsColor(kRed));
  // The shadow's lower edge is at 400 - 10 = 390, and the blur reaches 10 to either side: black at
  // 399, half at 390, gone at 379.
  EXPECT_THAT(shot.At(250, 399), IsColor(kBlack));
  EXPECT_THAT(shot.At(250, 390), IsColor({0.5f, 0.5f, 0.5f}, 12));
  EXPECT_THAT(shot.At(250, 379), IsColor(kWhite));
}

TEST_F(UiDrawing, SpritesFitTheirRectangles) {
  const struct {
    ImageFit fit;
    Rect rect;
    // At 10 units per texel, Sliced keeps 10 units of red and blue at the ends, and Tiled repeats
    // every 30, so x = 45 falls on green again. Contain scales to 60 x 20, centred from 15 to 75,
    // which leaves 5 and 85 white.
    std::array<Color, 4> at5_25_45_85;
  } cases[] = {
      {ImageFit::Stretch, {0, 0, 90, 10}, {kRed, kRed, kGreen, kBlue}},
      {ImageFit::Contain, {0, 0, 90, 20}, {kWhite, kRed, kGreen, kWhite}},
      {ImageFit::Cover, {0, 0, 90, 90}, {kGreen, kGreen, kGreen, kGreen}},
      {ImageFit::Sliced, {0, 0, 90, 10}, {kRed, kGreen, kGreen, kBlue}},
      {ImageFit::Tiled, {0, 0, 80, 10}, {kRed, kBlue, kGreen, kWhite}},
  };
  for (const auto& [fit, rect, colors] : cases) {
    const Node image = At(rect).Picture(Stripes({.left = 1, .right = 1}), fit);
    image.Get<Image>().SetUnitsPerTexel(10);
    const Bitmap shot = Shot();
    for (int i = 0; const int x : {5, 25, 45, 85}) EXPECT_THAT(shot.At(x, 5), IsColor(colors[i++])) << int(fit) << x;
    // Otherwise this picture would show through where the next one leaves the screen bare.
    image.Hidden();
  }
}

TEST_F(UiDrawing, AnUntouchedScreenAsksForNeitherLayoutNorDrawing) {
  const auto [view, content] = ScrollGrid(root, "Grid", 3, 0.87f);
  for (int i = 0; i < 40; ++i) Badge(CaptionedTileButton(content, "Tile"), "New", "").Pin(at::kTopLeft, {7, 7});
  ScrollIndicator({view, content});
  ColorPickerPanel(PopupCard(root, "Popup").card, "Picker");
  Step(2);
  Shot();

  const auto before = std::pair(Redraw::Revision(), Transform::StructureRevision());
  // Forces the layout to run once more; as it arrives at the same values, neither counter may
  // move.
  Layout::Invalidate();
  Step(3);
  Shot();
  EXPECT_EQ(std::pair(Redraw::Revision(), Transform::StructureRevision()), before);

  view.Get<ScrollView>().SetVerticalNormalizedPosition(0.5f);
  Step();
  EXPECT_EQ(Transform::StructureRevision(), before.second) << "Scrolling lays nothing out";
}

}  // namespace
}  // namespace tinsel
