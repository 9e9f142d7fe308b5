#pragma once

#include "platform/core/bitmap.h"
#include "platform/storage/bytes.h"

namespace tinsel {

/// No picture that is read from a file may be wider or higher than this.
inline constexpr int kMaxImageSide = 8192;

// These may run on any thread. They raise `FormatError` when they fail.

/// Decodes a PNG or a JPEG, whichever the bytes are: as RGBA32 when the file has transparency, else as RGB24.
Bitmap DecodeImage(ByteView bytes);

/// Keeps the alpha of a picture that has one.
Bytes EncodePng(const Bitmap& picture);

/// Drops alpha. `quality` runs from 0 to 100.
Bytes EncodeJpeg(const Bitmap& picture, int quality);

}  // namespace tinsel
