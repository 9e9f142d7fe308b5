#pragma once

#include <optional>

#include "platform/core/bitmap.h"
#include "platform/storage/bytes.h"

namespace tinsel {

/// Decodes the common kind of PNG, which every picture of ours is: eight bits a channel, grey or colour, with or
/// without alpha, neither interlaced nor with a palette or a transparent colour. It inflates the image data in one go,
/// which is several times as fast as a row at a time. Answers nothing for another kind, and raises `FormatError` for
/// damage, or for a side above `kMaxPictureSide`.
std::optional<Bitmap> DecodePlainPng(ByteView bytes);

}  // namespace tinsel
