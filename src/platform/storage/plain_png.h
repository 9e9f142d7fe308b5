#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/storage/bytes.h"

namespace tinsel {

/// Decodes the common kind of PNG, which every picture of ours is, several times as fast as a row at a time: eight
/// bits a channel, grey or colour, with or without alpha, neither interlaced nor with a palette, and nothing but its
/// header, its image data and its end, each whole and with a sound checksum, the image data a zlib stream that inflates
/// to exactly its rows. It inflates them in one go into the picture's own memory and undoes their filters there, so
/// the picture is held once. Any other file, damaged or not, and one of more than `mostPixels`, it leaves to the
/// general reader: it answers nothing, and raises no `FormatError`. What it reads, that reader reads the same.
std::optional<Bitmap> DecodePlainPng(ByteView bytes, std::int64_t mostPixels);

}  // namespace tinsel
