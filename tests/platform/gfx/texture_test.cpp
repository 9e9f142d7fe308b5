#include "platform/core/redraw.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/gl/texels.h"
#include "platform/gfx/material.h"
#include "platform/gfx/pictures.h"
#include "platform/gfx/shader.h"
#include "platform/gfx/sprite.h"
#include "platform/storage/resources.h"
#include "support/graphics_test.h"

namespace tinsel {
namespace {

using TextureTest = GraphicsTest;
using enum TextureFormat;

TEST_F(TextureTest, EveryFormatSurvivesTheGpuAsSourceAndAsTarget) {
  const Color orange{1, 0.5f, 0, 0.5f};
  const std::pair<TextureFormat, Color> cases[] = {
      {RGBA32, orange}, {ARGB32, orange}, {RGB24, orange.WithAlpha(1)}, {Alpha8, kWhite.WithAlpha(0.5f)}};
  for (const auto& [format, color] : cases) {
    SCOPED_TRACE(int(format));
    const auto target = Texture::Create(3, 5, format), copy = Texture::Create(3, 5);
    Blit(Texture::Create(Bitmap::Filled(3, 5, format, color.ToColor32())), target);
    Blit(target, copy);
    EXPECT_EQ(target->Pixels().format, format);
    EXPECT_THAT(target->PixelAt(2, 4), IsColor(color));
    EXPECT_THAT(copy->PixelAt(2, 4), IsColor(color));
  }
}

TEST_F(TextureTest, ScalingLeavesNoDarkFringeAndLosesNoThinLine) {
  const auto enlarged = TextureOf(2, {kRed, kClear});
  enlarged->Resize(5, 1);
  EXPECT_THAT(enlarged->PixelAt(2, 0), IsColor(kRed.WithAlpha(0.5f)));

  Bitmap stripes = Bitmap::Filled(64, 64, RGBA32);
  for (int i = 0; i < 64 * 64; i += 8) stripes.Set(i % 64, i / 64, kRed.ToColor32());
  // Its reduced copies are made from the pixels on the way to the GPU, or by drawing once it has been drawn into.
  const auto drawn = Texture::Create(64, 64);
  Blit(Texture::Create(stripes), drawn);
  for (const TexturePtr& shrunk : {Texture::Create(stripes), drawn}) {
    shrunk->Resize(8, 8);
    EXPECT_THAT(shrunk->PixelAt(3, 3), IsColor(kRed.WithAlpha(0.125f)));
  }
}

TEST(TexelsTest, EveryChannelIsPremultipliedByItsAlphaAndRounded) {
  Bitmap every = Bitmap::Filled(256, 256, RGBA32);
  for (int value = 0; value < 256; ++value) {
    for (int alpha = 0; alpha < 256; ++alpha)
      every.Set(value, alpha, {std::uint8_t(value), std::uint8_t(255 - value), 7, std::uint8_t(alpha)});
  }
  std::vector<Color32> texels(256 * 256);
  ToTexels(every, 0, texels);
  const auto scaled = [](int value, int alpha) { return std::uint8_t(std::lround(value * alpha / 255.0)); };
  for (int i = 0; i < 256 * 256; ++i) {
    const int value = i % 256, alpha = i / 256;
    ASSERT_EQ(texels[i],
              (Color32{scaled(value, alpha), scaled(255 - value, alpha), scaled(7, alpha), std::uint8_t(alpha)}))
        << value << " at alpha " << alpha;
  }
}

TEST_F(TextureTest, PixelsFollowEveryKindOfChange) {
  const auto texture = TextureOf(2, {kRed, kRed, kRed, kRed});
  const auto copy = texture->Copy();
  EXPECT_THAT(texture->PixelAt(1, 1), IsColor(kRed));
  texture->SetPixels(1, 1, Bitmap::Filled(1, 1, RGB24, kBlue.ToColor32()));
  EXPECT_THAT(texture->PixelAt(1, 1), IsColor(kBlue));
  EXPECT_THAT(texture->PixelAt(0, 1), IsColor(kRed));
  texture->Clear(kGreen);
  EXPECT_THAT(texture->PixelAt(1, 1), IsColor(kGreen));
  EXPECT_THAT(copy->PixelAt(1, 1), IsColor(kRed));

  EXPECT_THROW(texture->SetPixels(2, 0, Bitmap::Filled(1, 1, RGB24)), std::invalid_argument);
  EXPECT_THROW(texture->SetPixels(Bitmap{2, 2, RGB24, Bytes(11)}), std::invalid_argument);
  EXPECT_THROW(Texture::Create(0, 1), std::invalid_argument);
}

TEST_F(TextureTest, CompressesOpaquePicturesOfAnySize) {
  Bitmap picture = Bitmap::Filled(7, 5, RGB24, kRed.ToColor32());
  picture.Set(6, 4, kBlue.ToColor32());
  picture.Set(1, 2, kWhite.ToColor32());
  const auto texture = Texture::Create(picture);
  texture->Compress();
  ASSERT_EQ(texture->Pixels().pixels.size(), 32u);

  const auto shown = Texture::Create(7, 5);
  Blit(Texture::Create(texture->Pixels()), shown);
  for (int i = 0; i < 35; ++i)
    EXPECT_THAT(shown->PixelAt(i % 7, i / 7), IsColor(Color::From(picture.At(i % 7, i / 7)), 8));

  const auto translucent = TextureOf(2, {kRed, kClear});
  translucent->Compress();
  EXPECT_EQ(translucent->Format(), RGBA32);
}

TEST_F(TextureTest, ALoadedPictureIsSharedUntilItsLastOwnerGoes) {
  SpritePtr sprite = LoadSprite("LineTextures/glow");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "glow");
  EXPECT_THAT(LoadSpriteSheet("LineTextures"), testing::Contains(sprite));
  const std::weak_ptr<Texture> texture = LoadTexture("LineTextures/glow");
  EXPECT_FALSE(texture.expired());
  sprite = nullptr;
  EXPECT_TRUE(texture.expired());
  EXPECT_FALSE(LoadSprite("LineTextures/none"));
}

using MaterialTest = GraphicsTest;

TEST_F(MaterialTest, PropertiesHaveDefaultsAndReachTheShader) {
  const auto material = Material::Create(std::make_shared<Shader>("Test", R"(
uniform float _Amount = 0.5;
uniform vec4 _Color = vec4(1.0, 1.0, 0.0, 1.0);
uniform sampler2D _Other;
uniform vec4 _Other_ST;
void main() { fragColor = texture(_Other, Tiled(vUv, _Other_ST)) * vec4(_Color.rgb * _Amount, 1.0); })"));
  EXPECT_TRUE(material->HasProperty("_Amount"));
  EXPECT_FALSE(material->HasProperty("_Missing"));
  const auto target = Texture::Create(2, 1);
  Blit(nullptr, target, material);
  EXPECT_THAT(target->PixelAt(0, 0), IsColor({0.5f, 0.5f, 0}));

  const auto changed = material->Copy();
  changed->SetFloat("_Amount", 1);
  changed->SetTexture("_Other", TextureOf(2, {kRed, kGreen}, {.wrap = WrapMode::Repeat}));
  changed->SetTextureOffset("_Other", {0.5f, 0});
  Blit(nullptr, target, changed);
  EXPECT_THAT(target->PixelAt(0, 0), IsColor(kGreen));
  EXPECT_THAT(target->PixelAt(1, 0), IsColor(kRed));
  EXPECT_EQ(material->GetFloat("_Amount"), 0.5f);

  const auto revision = Redraw::Revision();
  changed->SetFloat("_Amount", 1);
  EXPECT_EQ(Redraw::Revision(), revision);
}

TEST_F(MaterialTest, EveryShippedShaderCompilesAndAFaultyOneIsReported) {
  const auto target = Texture::Create(1, 1);
  int shaders = 0;
  for (const std::string& path : Resources::List("shaders", Resources::Depth::WithSubfolders)) {
    if (const auto shader = Shader::Find(path.substr(path.find('/') + 1))) {
      Blit(nullptr, target, Material::Create(shader));
      ++shaders;
    }
  }
  EXPECT_GE(shaders, 9);
  EXPECT_EQ(Errors::Count(), 0);

  Blit(nullptr, target, Material::Create(std::make_shared<Shader>("Faulty", "void main() { nonsense; }")));
  expectedErrors = 1;
}

}  // namespace
}  // namespace tinsel
