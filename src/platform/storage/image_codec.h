#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/storage/bytes.h"

namespace tinsel {

// These may run on any thread. They raise `FormatError` when they fail.

/// Decodes a PNG or a JPEG, whichever the bytes are: as RGBA32 when the file has transparency, else as RGB24.
/// One that claims a side above `kMaxPictureSide` is refused.
Bitmap DecodeImage(ByteView bytes);

/// Reads only the header.
Vec2i PngSize(ByteView bytes);

/// Keeps the alpha of a picture that has one.
Bytes EncodePng(const Bitmap& picture);

/// Drops alpha. `quality` runs from 0 to 100.
Bytes EncodeJpeg(const Bitmap& picture, int quality);

}  // namespace tinsel
