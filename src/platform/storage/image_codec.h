#pragma once

#include <cstdint>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/storage/bytes.h"

namespace tinsel {

// These may run on any thread. They raise `FormatError` when they fail.

/// The most pixels that a picture may have, wherever it comes from.
inline constexpr std::int64_t kMostPixels = std::int64_t{kMaxPictureSide} * kMaxPictureSide;

/// Decodes a PNG or a JPEG, whichever the bytes are: as RGBA32 when the file has transparency, else as RGB24.
/// One that claims a side above `kMaxPictureSide`, or more than `mostPixels`, is refused before room is taken for it.
Bitmap DecodeImage(ByteView bytes, std::int64_t mostPixels = kMostPixels);

/// Decodes any PNG a row at a time, as `DecodeImage` does those of a kind that it has no quicker way for. What the
/// quicker way reads must come out the same.
Bitmap DecodePngRowByRow(ByteView bytes, std::int64_t mostPixels = kMostPixels);

/// Reads only the header.
Vec2i PngSize(ByteView bytes);

/// Keeps the alpha of a picture that has one.
Bytes EncodePng(const Bitmap& picture);

/// Drops alpha. `quality` runs from 0 to 100.
Bytes EncodeJpeg(const Bitmap& picture, int quality);

/// A JPEG that an older build wrote, with its check before the segments by which other programs know a JPEG, laid
/// out as `EncodeJpeg` writes one now. The check still holds. Any other file comes back as it was.
Bytes JpegAsOthersExpect(Bytes jpeg);

}  // namespace tinsel
