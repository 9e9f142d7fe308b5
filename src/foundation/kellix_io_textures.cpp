#include "foundation/kellix_io.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/ui/image.h"

namespace tinsel {

TexturePtr KellixIO::ImportImageToTexture(std::string_view filePath, ImageEncoding imageEncoding, FilterMode filterMode,
                                          bool deleteCorrupted) {
  auto picture = ImportImage(filePath, imageEncoding, deleteCorrupted);
  return picture ? Texture::Create(std::move(*picture), {.filter = filterMode}) : nullptr;
}

void KellixIO::ConvertRawToImageFormat(std::string_view filePathRaw, std::string_view filePathExport,
                                       ImageEncoding imageEncoding, Image& imageHolder) {
  auto record = GetBinaryTexture(filePathRaw, /*deleteCorrupted=*/true);
  if (!record) return;
  const TexturePtr texture = Texture::Create(std::move(*record).ToBitmap());
  imageHolder.SetSprite(std::make_shared<Sprite>(Sprite{.texture = texture, .pivot = {0, 0}}));
  const bool isBlocks = texture->Format() == TextureFormat::DXT1;
  ExportTextureToImageFormat(texture->ReadPixels(isBlocks ? TextureFormat::RGB24 : texture->Format()), filePathExport,
                             imageEncoding);
}

SpritePtr KellixIO::GetImageFromResources(std::string_view imagePath) { return LoadSprite(imagePath); }

}  // namespace tinsel
