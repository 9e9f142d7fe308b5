/*
 * Checks textures, their reduced copies, compression, loading and materials by sending known
 * pixels to the GPU and reading them back. Blit is the means of drawing into a texture, which
 * matters because reduced copies come about differently for uploaded pixels than for drawn ones;
 * several tests take both ways and expect the same. Colours are averaged premultiplied by their
 * alpha, and the expected values follow from that. Errors that a test causes on purpose are
 * announced to the fixture through expectedErrors.
 */
#include <map>

#include <GLES3/gl3.h>

#include "platform/core/redraw.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/gl/gpu_texture.h"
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

// Each format is first drawn into and then drawn from. Rows of 3 pixels take 9 bytes in RGB24 and
// 3 in Alpha8, neither a multiple of the 4 that OpenGL aligns rows to by default, and an error in
// that would add up towards the last pixel, which is the one read.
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
  // The middle of 5 pixels lies halfway between the two texels. Weighted by alpha, the colour
  // stays fully red and only the alpha halves; a plain mean of the channels would mix in the
  // colour of the clear texel.
  EXPECT_THAT(enlarged->PixelAt(2, 0), IsColor(kRed.WithAlpha(0.5f)));

  Bitmap stripes = Bitmap::Filled(64, 64, RGBA32);
  // Draws a red column at every eighth texel. Each pixel of the 8 by 8 result covers one such
  // column among eight, hence the alpha of 1/8; reading just the few nearest texels would miss the
  // columns or exaggerate them.
  for (int i = 0; i < 64 * 64; i += 8) stripes.Set(i % 64, i / 64, kRed.ToColor32());
  // Its reduced copies are made from the pixels on the way to the GPU, or by drawing once it has been drawn into.
  const auto drawn = Texture::Create(64, 64);
  Blit(Texture::Create(stripes), drawn);
  for (const TexturePtr& shrunk : {Texture::Create(stripes), drawn}) {
    shrunk->Resize(8, 8);
    EXPECT_THAT(shrunk->PixelAt(3, 3), IsColor(kRed.WithAlpha(0.125f)));
  }
}

/// The reduced copies of a picture, made from its pixels on the way to the GPU, and made by drawing once it has been
/// drawn into: by level, from 1 on.
std::pair<std::vector<std::vector<Color32>>, std::vector<std::vector<Color32>>> LevelsOf(const Bitmap& picture) {
  const Vec2i size{picture.width, picture.height};
  const int last = GpuTexture::LastLevelRead(size, {.mipmaps = Mipmaps::Always}, 0);
  const auto uploaded = Texture::Create(picture), drawn = Texture::Create(size.x, size.y);
  // Drawing the picture instead of uploading it is what makes this texture's levels come from
  // drawing.
  Blit(Texture::Create(picture), drawn);
  GpuTexture& fromPixels = uploaded->ForReading(last);
  GpuTexture& byDrawing = drawn->ForReading(last);
  // Only the drawn texture has its levels made by hand here; those of the other come with its
  // pixels.
  byDrawing.MakeLevels(drawn->GetSampling(), last);
  std::pair<std::vector<std::vector<Color32>>, std::vector<std::vector<Color32>>> levels;
  // Level 0 is the picture itself and is left out, so index 0 of both lists holds level 1.
  for (int level = 1; level <= last; ++level) {
    levels.first.push_back(fromPixels.ReadLevel(level));
    levels.second.push_back(byDrawing.ReadLevel(level));
  }
  return levels;
}

TEST_F(TextureTest, ReducedCopiesOfAnySizeAreTheMeanOfWhatEachTexelCoversAlike) {
  // A white line on black. Where a side has 2n + 1 texels, each of the n texels of the reduced side covers 2 + 1 / n.
  struct Case {
    Vec2i size;
    bool column;
    int at;
    std::map<int, int> reduced;  // What the line gives along the reduced side; 0 elsewhere.
  };
  // With 67 texels reduced to 33, each covers 67 / 33 = 2.03, so a line at the edge gives 255 /
  // 2.03 = 126. Column 32 is split: texel 15 reaches to 32.48 and takes 0.48 / 2.03 of 255, or 61,
  // and texel 16 takes the remaining 65. An even side of 66 gives half, 128, and 3 texels reduced
  // to one give 85.
  const Case cases[] = {{{67, 5}, true, 0, {{0, 126}}},    {{67, 5}, true, 32, {{15, 61}, {16, 65}}},
                        {{67, 5}, true, 66, {{32, 126}}},  {{67, 67}, true, 32, {{15, 61}, {16, 65}}},
                        {{6, 67}, false, 66, {{32, 126}}}, {{66, 6}, true, 33, {{16, 128}}},
                        {{3, 1}, true, 2, {{0, 85}}}};
  for (const auto& [size, column, at, wanted] : cases) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << (column ? ", column " : ", row ") << at);
    Bitmap picture = Bitmap::Filled(size.x, size.y, RGBA32, {0, 0, 0, 255});
    for (int i = 0; i < (column ? size.y : size.x); ++i)
      picture.Set(column ? at : i, column ? i : at, {255, 255, 255, 255});
    const auto [fromPixels, byDrawing] = LevelsOf(picture);
    // A side of one texel stays at one, as in the picture of 3 by 1.
    const Vec2i half = glm::max(size / 2, 1);
    for (const auto& level : {fromPixels[0], byDrawing[0]}) {
      for (int i = 0; i < half.x * half.y; ++i) {
        const int along = column ? i % half.x : i / half.x;
        ASSERT_NEAR(level[i].r, wanted.contains(along) ? wanted.at(along) : 0, 1)
            << "at " << i % half.x << ", " << i / half.x;
      }
    }
    // The expected numbers cover the first reduction only. Further down, the two ways are held
    // against each other, which also shows errors that build up from level to level.
    for (std::size_t level = 0; level < fromPixels.size(); ++level) {
      for (std::size_t i = 0; i < fromPixels[level].size(); ++i)
        ASSERT_NEAR(fromPixels[level][i].r, byDrawing[level][i].r, 1) << "level " << level + 1 << ", texel " << i;
    }
  }
}

TEST_F(TextureTest, MakingReducedCopiesLeavesTheContextAsItWas) {
  const auto drawn = Texture::Create(67, 5), other = Texture::Create(3, 3);
  Blit(Texture::Create(Bitmap::Filled(67, 5, RGBA32, {10, 20, 30, 255})), drawn);
  // The last drawing before the state is noted goes to a texture of another size than the one
  // whose copies are made.
  Blit(TextureOf(1, {kRed}), other);
  const auto state = [] {
    std::array<GLint, 7> values{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &values[0]);
    glGetIntegerv(GL_CURRENT_PROGRAM, &values[1]);
    glGetIntegerv(GL_VIEWPORT, &values[2]);
    // The viewport fills entries 2 to 5. The shift binds more tightly than the or, so scissoring
    // is bit 0 and blending bit 1.
    values[6] = glIsEnabled(GL_SCISSOR_TEST) | glIsEnabled(GL_BLEND) << 1;
    return values;
  };
  const auto before = state();
  // Six halvings take 67 texels to 33, 16, 8, 4, 2 and 1, so level 6 is the last there is.
  drawn->ForReading().MakeLevels(drawn->GetSampling(), 6);
  EXPECT_EQ(state(), before);
}

// Goes through all 65536 pairs of a value and an alpha, with no tolerance. Rounding shows in small
// values: 7 at alpha 128 is 3.51 and must give 4, where cutting off would give 3.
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

// The reads between the changes matter: pixels remembered from an earlier read would show up as
// the old colour. The copy is taken before the changes and must not follow them.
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

  // Column 2 lies just outside a texture 2 wide, and 2 by 2 pixels of RGB24 need 12 bytes, not 11.
  // A texture without width is refused as well.
  EXPECT_THROW(texture->SetPixels(2, 0, Bitmap::Filled(1, 1, RGB24)), std::invalid_argument);
  EXPECT_THROW(texture->SetPixels(Bitmap{2, 2, RGB24, Bytes(11)}), std::invalid_argument);
  EXPECT_THROW(Texture::Create(0, 1), std::invalid_argument);
}

TEST_F(TextureTest, APictureShowsOnWhiteWhereAPixelOfItChangesThePageIn8Bits) {
  // What counts is the 8-bit result on white. A blue of 0.999 rounds to 255 and is not seen, while
  // 0.99 gives 252. Blue at alpha 0.02 has an alpha of 5, which leaves red and green at 250, and
  // black at alpha 1 gives 254. White at whatever alpha adds up to 255 again.
  const struct {
    Color color;
    bool shows;
  } cases[]{
      {kClear, false},
      {kWhite, false},
      {kWhite.WithAlpha(0.3f), false},
      {{0.9f, 0.9f, 0.9f, 0.02f}, false},  // Nearly a tenth darker, but premultiplied it rounds to white.
      {{1, 1, 0.999f}, false},
      {{1, 1, 0.99f}, true},
      {{0, 0, 1, 0.02f}, true},
      {kBlack.WithAlpha(1 / 255.f), true},
  };
  for (const auto& [color, shows] : cases) {
    SCOPED_TRACE(testing::PrintToString(color.ToColor32()));
    Bitmap picture = Bitmap::Filled(300, 400, RGBA32);
    // The only pixel that can show is the last of the last row, so a search that stops early
    // misses it.
    picture.Set(299, 399, color.ToColor32());
    EXPECT_EQ(picture.ShowsOnWhite(), shows);

    // On the GPU, in the last band that is read.
    const auto texture = Texture::Create(300, 400);
    texture->SetPixels(299, 399, Bitmap::Filled(1, 1, RGBA32, color.ToColor32()));
    EXPECT_EQ(texture->ShowsOnWhite(), shows);
  }
}

TEST_F(TextureTest, CompressesOpaquePicturesOfAnySize) {
  Bitmap picture = Bitmap::Filled(7, 5, RGB24, kRed.ToColor32());
  picture.Set(6, 4, kBlue.ToColor32());
  picture.Set(1, 2, kWhite.ToColor32());
  const auto texture = Texture::Create(picture);
  texture->Compress();
  // Blocks of 4 by 4 pixels cover 7 by 5 with 2 by 2 blocks, and at 8 bytes each that makes 32,
  // against 105 bytes uncompressed. The blue corner lies in a block that the picture fills only in
  // part.
  ASSERT_EQ(texture->Pixels().pixels.size(), 32u);

  const auto shown = Texture::Create(7, 5);
  Blit(Texture::Create(texture->Pixels()), shown);
  for (int i = 0; i < 35; ++i)
    EXPECT_THAT(shown->PixelAt(i % 7, i / 7), IsColor(Color::From(picture.At(i % 7, i / 7)), 8));

  const auto translucent = TextureOf(2, {kRed, kClear});
  translucent->Compress();
  // A picture with transparency is left in its format.
  EXPECT_EQ(translucent->Format(), RGBA32);
}

TEST_F(TextureTest, ALoadedPictureIsSharedUntilItsLastOwnerGoes) {
  SpritePtr sprite = LoadSprite("LineTextures/glow");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "glow");
  EXPECT_THAT(LoadSpriteSheet("LineTextures"), testing::Contains(sprite));
  // The pointer returned is gone after this statement, so from here on the sprite alone keeps the
  // texture alive. Were the loader an owner too, it would not expire below.
  const std::weak_ptr<Texture> texture = LoadTexture("LineTextures/glow");
  EXPECT_FALSE(texture.expired());
  sprite = nullptr;
  EXPECT_TRUE(texture.expired());
  EXPECT_FALSE(LoadSprite("LineTextures/none"));
}

using MaterialTest = GraphicsTest;

// GLSL ES does not allow uniforms to have initial values, so the ones written here have to be
// taken out of the source and become the material's defaults. The texture that is not set must
// read as white, or the first result would not be yellow at half strength.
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
  // The pixel centres at 0.25 and 0.75 move to 0.75 and 1.25, and the latter wraps to 0.25, so
  // green comes before red.
  changed->SetTextureOffset("_Other", {0.5f, 0});
  Blit(nullptr, target, changed);
  EXPECT_THAT(target->PixelAt(0, 0), IsColor(kGreen));
  EXPECT_THAT(target->PixelAt(1, 0), IsColor(kRed));
  EXPECT_EQ(material->GetFloat("_Amount"), 0.5f);

  const auto revision = Redraw::Revision();
  // Setting the value it already has must not ask for a new frame.
  changed->SetFloat("_Amount", 1);
  EXPECT_EQ(Redraw::Revision(), revision);
}

TEST_F(MaterialTest, EveryShippedShaderCompilesAndAFaultyOneIsReported) {
  const auto target = Texture::Create(1, 1);
  int shaders = 0;
  for (const std::string& path : Resources::List("shaders", Resources::Depth::WithSubfolders)) {
    // The name is the path without its first folder. Files that give no shader are passed over,
    // and the minimum of 9 below catches a list that comes out empty.
    if (const auto shader = Shader::Find(path.substr(path.find('/') + 1))) {
      Blit(nullptr, target, Material::Create(shader));
      ++shaders;
    }
  }
  EXPECT_GE(shaders, 9);
  // Has to be checked before the faulty shader is drawn, which adds an error of its own.
  EXPECT_EQ(Errors::Count(), 0);

  Blit(nullptr, target, Material::Create(std::make_shared<Shader>("Faulty", "void main() { nonsense; }")));
  expectedErrors = 1;
}

}  // namespace
}  // namespace tinsel
