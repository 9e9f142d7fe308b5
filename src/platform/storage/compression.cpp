#include "platform/storage/compression.h"

#include <algorithm>
#include <memory>
#include <string>

#include <libdeflate.h>

namespace tinsel {
namespace {

/// Deflate can't pack tighter than this, so a short stream never earns a large buffer.
constexpr std::size_t kBestRatio = 1032;

}  // namespace

Bytes Compress(ByteView bytes, int level) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) throw std::runtime_error("cannot compress at level " + std::to_string(level));

  const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);
  const std::size_t size = libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), buffer.get(), room);
  if (size == 0) throw std::runtime_error("compression failed");
  return {buffer.get(), buffer.get() + size};
}

Bytes Decompress(ByteView stream, std::size_t maxSize) {
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) throw std::bad_alloc();

  // The stream doesn't say how much it holds. Room that is never written to takes no memory.
  const std::size_t room = std::min(maxSize, stream.size() * kBestRatio);
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);
  std::size_t size = 0;
  switch (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), buffer.get(), room, &size)) {
    case LIBDEFLATE_SUCCESS:
      return {buffer.get(), buffer.get() + size};
    case LIBDEFLATE_INSUFFICIENT_SPACE:
      throw FormatError("the compressed data holds more than it may");
    default:
      throw FormatError("the compressed data is damaged");
  }
}

}  // namespace tinsel
