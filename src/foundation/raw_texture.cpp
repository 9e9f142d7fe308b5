#include "foundation/raw_texture.h"

#include "platform/storage/compression.h"
#include "platform/storage/nrbf/serializer.h"

namespace tinsel {
namespace {

std::size_t PixelBytes(const RawTexture& record) {
  const auto size = PictureBytes(record.Width, record.Height, record.RawTextureFormat);
  if (!size) throw FormatError("the picture has an impossible size or format");
  return *size;
}

void CheckPixels(const RawTexture& record) {
  if (record.TextureRaw.size() != PixelBytes(record)) throw FormatError("the pixels do not fit the picture's size");
}

}  // namespace

RawTexture RawTexture::From(Bitmap picture, bool compressed) {
  return {std::move(picture.pixels), picture.height, picture.width, picture.format, compressed};
}

Bitmap RawTexture::ToBitmap() && { return {Width, Height, RawTextureFormat, std::move(TextureRaw)}; }

Bytes EncodeRawTexture(RawTexture record, int compressionLevel) {
  CheckPixels(record);
  if (record.compressed) record.TextureRaw = Compress(record.TextureRaw, compressionLevel);
  return Serialize(record);
}

Bytes EncodeRawTexture(const Bitmap& picture, int compressionLevel) {
  RawTexture record{{}, picture.height, picture.width, picture.format, true};
  if (picture.pixels.size() != PixelBytes(record)) throw FormatError("the pixels do not fit the picture's size");
  record.TextureRaw = Compress(picture.pixels, compressionLevel);
  return Serialize(record);
}

RawTexture DecodeRawTexture(ByteView file) {
  auto record = Deserialize<RawTexture>(file);
  if (record.compressed) record.TextureRaw = Decompress(record.TextureRaw, PixelBytes(record));
  CheckPixels(record);
  return record;
}

}  // namespace tinsel
