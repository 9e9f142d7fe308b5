/*
 * Bakes a red tint into a small texture, compresses it and saves it as a raw file, then reads that
 * file back along two routes: straight into a texture, and through an export to PNG. Both routes
 * depend on the earlier save, and the fixture opens the data folder on a temporary one.
 */
#include "foundation/kellix_io.h"
#include "foundation/vantor_tools_general.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/image.h"
#include "support/graphics_test.h"
#include "support/temporary_folder.h"

namespace tinsel {
namespace {

using Encoding = KellixIO::ImageEncoding;

constexpr Color kRed{1, 0, 0, 1};

class KellixIOTexturesTest : public GraphicsTest {
 protected:
  KellixIOTexturesTest() { DataFolder::Open(folder.Path()); }

  TemporaryFolder folder;
};

TEST_F(KellixIOTexturesTest, ABakedTextureSurvivesAsABlockCompressedFileAndConvertsToPng) {
  const MaterialPtr tint = Material::Create();
  tint->SetColor(kRed);
  // Neither 10 nor 6 is a multiple of the four pixels in a DXT1 block, so the size check and the
  // last pixel, (9, 5), cover the partly filled blocks at the edge.
  const TexturePtr baked = Texture::Create(10, 6, TextureFormat::RGB24);
  VantorToolsGeneral::ApplyMaterialToTexture(Texture::White(), baked, tint);
  baked->Compress();
  KellixIO::SaveTextureBinary(baked->Pixels(), "thumb.raw");

  const TexturePtr loaded = KellixIO::ImportImageToTexture("thumb", Encoding::Any, FilterMode::Point);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Format(), TextureFormat::DXT1);
  EXPECT_EQ(loaded->GetSampling().filter, FilterMode::Point);

  Image& holder = SceneObject::Create("Holder").Add<Image>();
  KellixIO::ConvertRawToImageFormat("thumb.raw", "exported", Encoding::PNG, holder);
  EXPECT_EQ(holder.GetSprite()->Size(), Vec2(10, 6));
  EXPECT_THAT(KellixIO::ImportImage("exported", Encoding::PNG).value().At(9, 5), IsColor(kRed));
}

}  // namespace
}  // namespace tinsel
