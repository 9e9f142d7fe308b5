#pragma once

#include "platform/core/bitmap.h"
#include "platform/storage/record.h"

namespace tinsel {

template <>
struct StoredName<TextureFormat> {
  static constexpr std::string_view kName = "Tinsel.TextureFormat";
};

/// The one record of a ".raw" file: a picture that comes back exactly as it was.
struct RawTexture {
  Bytes TextureRaw;  ///< The pixels as a `Bitmap` holds them. In memory they are never compressed.
  int Height = 0;
  int Width = 0;
  TextureFormat RawTextureFormat = TextureFormat::RGB24;
  bool compressed = false;  ///< Whether the file holds the pixels compressed.

  static RawTexture From(Bitmap picture, bool compressed = true);
  Bitmap ToBitmap() &&;

  bool operator==(const RawTexture&) const = default;

  static constexpr std::string_view kRecordName = "VantorTools.KellixIO+RawTexture";
  static constexpr std::string_view kFormerRecordName = "KellixIO+RawTexture";
  static constexpr auto Members() {
    using R = RawTexture;
    return std::tuple{Member{"TextureRaw", &R::TextureRaw}, Member{"Height", &R::Height}, Member{"Width", &R::Width},
                      Member{"RawTextureFormat", &R::RawTextureFormat}, Member{"compressed", &R::compressed}};
  }
};

/// The content of a ".raw" file. Raises an error rather than give one that would not read back. Any thread.
Bytes EncodeRawTexture(RawTexture record, int compressionLevel);
/// The same for a picture with its pixels compressed, which are read where they are.
Bytes EncodeRawTexture(const Bitmap& picture, int compressionLevel);

/// The record of a ".raw" file, with exactly as many pixels as its size and format call for. Raises `FormatError`.
RawTexture DecodeRawTexture(ByteView file);

}  // namespace tinsel
