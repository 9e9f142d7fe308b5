#include "foundation/kellix_io.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/image_codec.h"

namespace tinsel {
namespace {

using ImageEncoding = KellixIO::ImageEncoding;

struct ImageKind {
  ImageEncoding encoding;
  const char* extension;
};

/// In the order in which `Any` tries them.
constexpr ImageKind kImageKinds[]{{ImageEncoding::RAW, KellixIO::FILE_EXTENSION_RAW},
                                  {ImageEncoding::JPG, KellixIO::FILE_EXTENSION_JPG},
                                  {ImageEncoding::PNG, KellixIO::FILE_EXTENSION_PNG}};

void AddRawFile(FileBatch& batch, RawTexture record, std::string_view filePath, int compressionLevel) {
  batch.Write(filePath, [record = std::move(record), compressionLevel]() mutable {
    return EncodeRawTexture(std::move(record), compressionLevel);
  });
}

}  // namespace

bool KellixIO::ExistsImage(std::string_view filePath, ImageEncoding imageEncoding) {
  return GetValidatedExistingImageFileName(filePath, imageEncoding).has_value();
}

ImageEncoding KellixIO::ExistsPreferredImage(std::string_view filePath) {
  for (const ImageEncoding encoding : {ImageEncoding::RAW, ImageEncoding::JPG}) {
    if (ExistsImage(filePath, encoding)) return encoding;
  }
  return ImageEncoding::Unknown;
}

std::optional<std::string> KellixIO::GetValidatedExistingImageFileName(std::string_view filePath,
                                                                       ImageEncoding imageEncoding) {
  const std::string base = RemoveExtensionFromFilePath(filePath);
  for (const auto& [encoding, extension] : kImageKinds) {
    const bool isWanted = imageEncoding == encoding || imageEncoding == ImageEncoding::Any;
    if (isWanted && Exists(base + extension)) return base + extension;
  }
  return std::nullopt;
}

std::optional<Bitmap> KellixIO::ImportImage(std::string_view filePath, ImageEncoding imageEncoding,
                                            bool deleteCorrupted) {
  const auto file = imageEncoding == ImageEncoding::Unknown
                        ? RemoveExtensionFromFilePath(filePath)
                        : GetValidatedExistingImageFileName(filePath, imageEncoding);
  if (!file) return std::nullopt;

  if (file->ends_with(FILE_EXTENSION_RAW)) {
    auto record = GetBinaryTexture(*file, /*deleteCorrupted=*/true);
    return record ? std::optional(std::move(*record).ToBitmap()) : std::nullopt;
  }

  const auto bytes = ReadBytes(*file);
  if (!bytes) return std::nullopt;
  try {
    return DecodeImage(*bytes);
  } catch (const FormatError& error) {
    Log::Warning("KellixIO: Error loading image into texture format: {}", error.what());
    if (deleteCorrupted) Delete(*file);
    return std::nullopt;
  }
}

bool KellixIO::ExportTextureToImageFormat(Bitmap picture, std::string_view filePath, ImageEncoding imageEncoding,
                                          int quality) {
  FileBatch batch;
  return ExportTextureToImageFormat(batch, std::move(picture), filePath, imageEncoding, quality) &&
         WriteNow(std::move(batch));
}

bool KellixIO::ExportTextureToImageFormat(FileBatch& batch, Bitmap picture, std::string_view filePath,
                                          ImageEncoding imageEncoding, int quality) {
  return ExportTextureToImageFormat(batch, std::make_shared<const Bitmap>(std::move(picture)), filePath, imageEncoding,
                                    quality);
}

bool KellixIO::ExportTextureToImageFormat(FileBatch& batch, std::shared_ptr<const Bitmap> picture,
                                          std::string_view filePath, ImageEncoding imageEncoding, int quality) {
  if (imageEncoding == ImageEncoding::RAW || imageEncoding == ImageEncoding::Unknown) return false;
  const bool isPng = imageEncoding == ImageEncoding::PNG;
  batch.Write(RemoveExtensionFromFilePath(filePath) + (isPng ? FILE_EXTENSION_PNG : FILE_EXTENSION_JPG),
              [picture = std::move(picture), isPng, quality] {
                return isPng ? EncodePng(*picture) : EncodeJpeg(*picture, quality);
              });
  return true;
}

void KellixIO::SaveTextureBinary(Bitmap picture, std::string_view filePath, bool compression, int compressionLevel) {
  SaveBinaryRawTexture(RawTexture::From(std::move(picture)), filePath, compression, compressionLevel);
}

void KellixIO::SaveTextureBinary(FileBatch& batch, Bitmap picture, std::string_view filePath, int compressionLevel) {
  SaveTextureBinary(batch, std::make_shared<const Bitmap>(std::move(picture)), filePath, compressionLevel);
}

void KellixIO::SaveTextureBinary(FileBatch& batch, std::shared_ptr<const Bitmap> picture, std::string_view filePath,
                                 int compressionLevel) {
  batch.Write(filePath, [picture = std::move(picture), compressionLevel] {
    return EncodeRawTexture(*picture, compressionLevel);
  });
}

void KellixIO::SaveBinaryRawTexture(RawTexture rawTexture, std::string_view filePath, bool compression,
                                    int compressionLevel) {
  rawTexture.compressed = compression;
  FileBatch batch;
  AddRawFile(batch, std::move(rawTexture), filePath, compressionLevel);
  Submit(std::move(batch));
}

std::optional<RawTexture> KellixIO::GetBinaryTexture(std::string_view filePath, bool deleteCorrupted) {
  if (!Exists(filePath)) return std::nullopt;
  try {
    return DecodeRawTexture(DataFolder::Read(filePath));
  } catch (const std::exception& error) {
    Log::Warning("Error Reading RAW image: {}", error.what());
    Log::Warning("Error Reading RAW image: {} : ERROR:  {} ", FullPath(filePath), error.what());
    const bool isDamaged = dynamic_cast<const FormatError*>(&error) != nullptr;
    if (isDamaged && deleteCorrupted) Delete(filePath);
    return std::nullopt;
  }
}

std::optional<Bytes> KellixIO::ReadTextureBinary(std::string_view filePath) {
  return Exists(filePath) ? ReadBytes(filePath) : std::nullopt;
}

}  // namespace tinsel
