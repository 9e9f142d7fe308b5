#pragma once

#include <cstddef>

#include "platform/storage/bytes.h"

namespace tinsel {

/// A zlib stream (RFC 1950) of the bytes, at a level from 0 (stored) to 12. Raises an error for any other level.
Bytes Compress(ByteView bytes, int level);

/// The content of a zlib stream. Raises `FormatError` when it is damaged or holds more than `maxSize` bytes.
Bytes Decompress(ByteView stream, std::size_t maxSize);

}  // namespace tinsel
