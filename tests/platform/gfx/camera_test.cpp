/*
 * Draws coloured squares through one or more cameras and reads single pixels back to see what
 * ended up in front, clipped, masked or reworked. The fixture's screen is 100 by 200 with one
 * world unit to a pixel, and squares stand in its middle unless told otherwise, so Centre shows
 * which of them won. Further tests draw into textures of their own, where the scale differs, or
 * ask whether a new frame is needed at all.
 */
#include "platform/gfx/adjustments.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/material.h"
#include "platform/gfx/pictures.h"
#include "platform/gfx/sorting_layers.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/graphics_test.h"

namespace tinsel {
namespace {

class CameraTest : public GraphicsTest {
 protected:
  CameraTest() : GraphicsTest({.screen = {100, 200}}) {}

  static SpriteRenderer& Square(Color color, Vec2 centre = {50, 100}, float side = 40) {
    auto& square = SceneObject::Create("Square").Add<SpriteRenderer>();
    square.SetSprite(Sprite::Create(Texture::White()));
    square.SetColor(color);
    square.GetTransform().SetPosition(centre);
    // Dividing by the texture's width makes side a length in world units, whatever size the white
    // texture has.
    square.GetTransform().SetLocalScale(side / Texture::White()->Width());
    return square;
  }
  static Color32 Centre() { return Shot().At(50, 100); }
};

TEST_F(CameraTest, DrawsBySortingLayerThenOrderThenAge) {
  SortingLayers::SetOrder({"Back", "Front"});
  auto& red = Square(kRed);
  auto& green = Square(kGreen);
  EXPECT_THAT(Centre(), IsColor(kGreen));
  red.SetSortingOrder(1);
  EXPECT_THAT(Centre(), IsColor(kRed));
  green.SetSortingLayer("Front");
  red.SetSortingLayer("Back");
  // The layer outweighs the order: red still has the higher order, but lies in the layer further
  // back.
  EXPECT_THAT(Centre(), IsColor(kGreen));
  green.SetEnabled(false);
  EXPECT_THAT(Centre(), IsColor(kRed));
  Destroy(red.Object());
  Step();
  EXPECT_THAT(Centre(), IsColor(kWhite));
}

TEST_F(CameraTest, TheDrawingOrderIsWorkedOutAgainOnlyWhenItChanges) {
  SortingLayers::SetOrder({"Back", "Front"});
  auto& red = Square(kRed);
  red.SetSortingLayer("Front");
  Square(kGreen).SetSortingLayer("Back");
  EXPECT_THAT(Centre(), IsColor(kRed));
  // Read after a frame has been drawn, so the ordering caused by the setup is already counted.
  const std::uint64_t orderings = Renderer::OrderingsOfRun();
  red.GetTransform().SetPosition({50, 101});
  red.SetColor(kBlack);
  EXPECT_THAT(Centre(), IsColor(kBlack));
  EXPECT_EQ(Renderer::OrderingsOfRun(), orderings) << "a move or a colour leaves the order as it is";

  SortingLayers::SetOrder({"Front", "Back"});
  EXPECT_THAT(Centre(), IsColor(kGreen));
  Square(kRed).SetSortingLayer("Back");
  EXPECT_THAT(Centre(), IsColor(kRed)) << "the newest of its layer in front";
}

TEST_F(CameraTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
  Square(kRed).Object().SetLayer("Stamp");
  Square(kGreen, {50, 100}, 80);
  camera.SetCullingMask(Layers::MaskOf("Default"));
  EXPECT_THAT(Centre(), IsColor(kGreen));

  auto& second = Camera::CreateForScreen("Second");
  second.SetCullingMask(Layers::MaskOf("Stamp"));
  EXPECT_THAT(Centre(), IsColor(kRed));
  // Green reaches from x = 10 to 90 and red only from 30 to 70, so 15 shows that the second camera
  // keeps what the first one drew.
  EXPECT_THAT(Shot().At(15, 100), IsColor(kGreen));
  second.SetDepth(-1);
  EXPECT_THAT(Centre(), IsColor(kGreen));
}

TEST_F(CameraTest, RendersItsViewIntoATransparentTargetWithStraightAlpha) {
  Square(kRed.WithAlpha(0.5f), {500, 500});
  Square(kBlue.WithAlpha(0.5f), {520, 520});
  auto& saving = Camera::CreateForScreen("Saving");
  saving.GetTransform().SetPosition({500, 500});
  // Half the height of the view: 100 units high and, with a target twice as wide as high, 200
  // wide. One pixel covers two units, and the lower left corner is at (400, 450).
  saving.SetOrthographicSize(50);
  saving.SetTargetTexture(Texture::Create(100, 50));
  saving.Render();

  const auto seenAt = [&](Vec2 world) {
    const Vec2i pixel = saving.WorldToScreenPoint(world);
    return saving.TargetTexture()->PixelAt(pixel.x, pixel.y);
  };
  EXPECT_EQ(saving.ScreenToWorldPoint({0, 0}), Vec2(400, 450));
  EXPECT_THAT(seenAt({490, 490}), IsColor(kRed.WithAlpha(0.5f)));
  // Blue over red, both at half alpha: alpha is 0.5 + 0.5 * 0.5 = 0.75, and the weights 0.25 and
  // 0.5 divided by it give 1/3 red and 2/3 blue.
  EXPECT_THAT(seenAt({510, 510}), IsColor({1 / 3.f, 0, 2 / 3.f, 0.75f}));
  EXPECT_THAT(seenAt({470, 490}), IsColor(kClear));
}

TEST_F(CameraTest, AStencilMaskCutsAHoleWhereItIsNotTransparent) {
  const auto materialOf = [](std::initializer_list<std::pair<const char*, float>> properties) {
    const auto material = Material::Create();
    for (const auto& [name, value] : properties) material->SetFloat(name, value);
    return material;
  };
  auto& mask = Square(kRed);
  mask.SetSprite(Sprite::Create(TextureOf(4, {kWhite, kWhite, kClear, kClear}, {.filter = FilterMode::Point})));
  // The mask leaves a 1 in the stencil without showing any colour, and the alpha clip keeps its
  // clear right half from doing so. It is created before the blue square because it has to be
  // drawn first.
  mask.SetMaterial(materialOf({{"_Stencil", 1}, {"_StencilOp", 2}, {"_ColorMask", 0}, {"_UseUIAlphaClip", 1}}));
  // Through the read mask of 1, the reference 2 counts as 0, so blue appears only where the mask
  // has left no 1.
  Square(kBlue, {50, 100}, 100)
      .SetMaterial(materialOf({{"_StencilComp", 3}, {"_Stencil", 2}, {"_StencilReadMask", 1}}));

  const auto frame = Texture::Create(100, 200);
  Graphics::DrawFrame(frame);
  EXPECT_THAT(frame->PixelAt(40, 100), IsColor(kWhite));
  EXPECT_THAT(frame->PixelAt(60, 100), IsColor(kBlue));
  // With the mask gone, blue fills the hole, so no stencil values are left over from the frame
  // before.
  mask.SetEnabled(false);
  Graphics::DrawFrame(frame);
  EXPECT_THAT(frame->PixelAt(40, 100), IsColor(kBlue));
}

TEST_F(CameraTest, NestedClipsHoldAtAnyPixelScale) {
  const auto target = Texture::Create(10, 10);
  {
    // Twenty units on ten pixels, so two units to a pixel. The block ends the batch before the
    // pixels are read.
    const Rect view{100, 100, 20, 20};
    Batch batch(target, view);
    batch.PushClip({104, 100, 100, 100});
    batch.DrawRect({}, {}, view, kRed);
    // Clips intersect: together they leave x from 104 to 110 and y from 100 to 110, which is
    // pixels 2 to 4 across and 0 to 4 upwards.
    batch.PushClip({0, 0, 110, 110});
    EXPECT_FALSE(batch.IsVisible({112, 100, 5, 5}));
    batch.DrawRect({}, {}, view, kBlue);
    batch.PopClip();
    batch.PopClip();
    // Outside the first clip, so it is only seen if both have been taken off again.
    batch.DrawRect({}, {}, {100, 118, 2, 2}, kGreen);
  }
  const std::pair<Vec2i, Color> expected[] = {{{1, 4}, kClear}, {{2, 4}, kBlue}, {{4, 4}, kBlue},
                                              {{5, 4}, kRed},   {{4, 5}, kRed},  {{0, 9}, kGreen}};
  for (const auto& [at, color] : expected)
    EXPECT_THAT(target->PixelAt(at.x, at.y), IsColor(color)) << at.x << ' ' << at.y;
}

struct RedToGreen : ImageEffect {
  void OnRenderImage(const TexturePtr& source, const TexturePtr& destination) override {
    ReplaceColor(source, destination, kRed, kGreen, 6);
  }
};

TEST_F(CameraTest, AnImageEffectReworksOnlyItsOwnCamerasPicture) {
  camera.SetClearColor(kRed);
  // This camera draws no objects, just its red background; the red square comes from the second
  // camera alone.
  camera.SetCullingMask(0);
  Square(kRed);
  auto& effect = Camera::CreateForScreen("Effects").Object().Add<RedToGreen>();
  EXPECT_THAT(Centre(), IsColor(kGreen));
  EXPECT_THAT(Shot().At(5, 5), IsColor(kRed));
  effect.SetEnabled(false);
  EXPECT_THAT(Centre(), IsColor(kRed));
}

TEST_F(CameraTest, OnlyARealChangeNeedsAnotherFrame) {
  const auto texture = TextureOf(1, {kRed});
  auto& square = Square(kWhite);
  square.SetSprite(Sprite::Create(texture));
  camera.Object().Add<RedToGreen>();
  const auto drawIfNeeded = [&] {
    Step();
    const bool needed = graphics.NeedsDrawing();
    if (needed) graphics.DrawToWindow({16, 16});
    return needed;
  };
  EXPECT_TRUE(drawIfNeeded());
  EXPECT_FALSE(drawIfNeeded());
  // Setting the colour it already has, or rendering a camera by hand, does not call for a new
  // frame.
  square.SetColor(kWhite);
  camera.Render();
  EXPECT_FALSE(drawIfNeeded());
  texture->Clear(kBlue);
  EXPECT_TRUE(drawIfNeeded());
  Destroy(square.Object());
  EXPECT_TRUE(drawIfNeeded());
  EXPECT_FALSE(drawIfNeeded());
}

TEST_F(CameraTest, TheScreenIsLetterboxedInAWindowOfOtherProportions) {
  // The screen is half as wide as high: a height of 100 gives a width of 50, and (300 - 50) / 2 =
  // 125 is left on either side.
  EXPECT_EQ(Graphics::Letterbox({300, 100}), (Rect{125, 0, 50, 100}));
  EXPECT_EQ(Graphics::Letterbox({200, 500}), (Rect{0, 50, 200, 400}));
}

}  // namespace
}  // namespace tinsel
