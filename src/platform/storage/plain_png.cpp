#include "platform/storage/plain_png.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>

#include <libdeflate.h>

namespace tinsel {
namespace {

using Byte = std::uint8_t;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kLongestChunk = std::size_t{16} << 20;
/// Deflate packs no tighter, so a short file never claims a large buffer.
constexpr std::size_t kBestRatio = 1032;

enum ColourType : Byte { kGrey = 0, kColour = 2, kPalette = 3, kGreyAlpha = 4, kColourAlpha = 6 };

struct Header {
  int width = 0, height = 0;
  int channels = 0;
};

std::uint32_t BigEndian(const Byte* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

/// Answers nothing for a kind of picture that is not ours to read.
std::optional<Header> ReadHeader(ByteView data) {
  if (data.size() != 13) throw FormatError("PNG: the header is damaged");
  const std::uint32_t width = BigEndian(&data[0]), height = BigEndian(&data[4]);
  const Byte depth = data[8], colours = data[9], compression = data[10], filter = data[11], interlace = data[12];
  if (width == 0 || height == 0 || compression != 0 || filter != 0 || interlace > 1) {
    throw FormatError("PNG: the header is damaged");
  }
  if (width > kMaxPictureSide || height > kMaxPictureSide) throw FormatError("PNG: the picture is too large");
  if (depth != 8 || interlace != 0) return std::nullopt;
  switch (colours) {
    case kGrey:
      return Header{int(width), int(height), 1};
    case kGreyAlpha:
      return Header{int(width), int(height), 2};
    case kColour:
      return Header{int(width), int(height), 3};
    case kColourAlpha:
      return Header{int(width), int(height), 4};
    default:
      return std::nullopt;
  }
}

Byte Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  return Byte(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// Undoes the filter of one row in place. `above` is the row before, already undone, or zeros.
void Unfilter(Byte filter, std::span<Byte> row, const Byte* above, int step) {
  const int size = int(row.size());
  switch (filter) {
    case 0:
      return;
    case 1:
      for (int i = step; i < size; ++i) row[i] += row[i - step];
      return;
    case 2:
      for (int i = 0; i < size; ++i) row[i] += above[i];
      return;
    case 3:
      for (int i = 0; i < size; ++i) row[i] += Byte(((i >= step ? row[i - step] : 0) + above[i]) / 2);
      return;
    case 4:
      for (int i = 0; i < size; ++i) {
        row[i] += i >= step ? Paeth(row[i - step], above[i], above[i - step]) : above[i];
      }
      return;
    default:
      throw FormatError("PNG: a row has an unknown filter");
  }
}

/// Grey becomes colour; rows go bottom up.
Bitmap ToBitmap(const Header& header, std::span<Byte> filtered) {
  const bool alpha = header.channels % 2 == 0;
  const TextureFormat format = alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  Bitmap picture{header.width, header.height, format, Bytes(*PictureBytes(header.width, header.height, format))};
  const std::size_t length = std::size_t(header.width) * header.channels;
  const std::size_t pixelBytes = alpha ? 4 : 3;
  static_assert(std::endian::native == std::endian::little);
  const Bytes zeros(length);
  const Byte* above = zeros.data();
  for (int y = 0; y < header.height; ++y) {
    const std::size_t start = y * (length + 1);
    const std::span<Byte> row = filtered.subspan(start + 1, length);
    Unfilter(filtered[start], row, above, header.channels);
    above = row.data();

    Byte* to = picture.pixels.data() + std::size_t(header.height - 1 - y) * header.width * pixelBytes;
    if (header.channels >= 3) {
      std::memcpy(to, row.data(), length);
      continue;
    }
    if (alpha) {
      for (int x = 0; x < header.width; ++x, to += 4) {
        const std::uint32_t rgba = row[2 * x] * 0x010101u | std::uint32_t{row[2 * x + 1]} << 24;
        std::memcpy(to, &rgba, 4);  // Red is the lowest byte.
      }
    } else {
      for (int x = 0; x < header.width; ++x, to += 3) to[0] = to[1] = to[2] = row[x];
    }
  }
  return picture;
}

}  // namespace

std::optional<Bitmap> DecodePlainPng(ByteView bytes) {
  if (!AsText(bytes).starts_with(kSignature)) throw FormatError("PNG: this is not one");
  std::optional<Header> header;
  Bytes stream;
  stream.reserve(bytes.size());  // Once, rather than a block of every size on the way.
  bool streamEnded = false;
  for (std::size_t at = kSignature.size(); at < bytes.size();) {
    if (bytes.size() - at < 12) break;
    const std::size_t length = BigEndian(&bytes[at]);
    const std::string_view type = AsText(bytes.subspan(at + 4, 4));
    if (length > kLongestChunk) throw FormatError("PNG: a chunk is too long");
    // What follows the image data may be cut off: only the closing chunk is needed, and it holds nothing.
    if (bytes.size() - at - 12 < length) break;
    const ByteView data = bytes.subspan(at + 8, length);
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    if (critical && libdeflate_crc32(libdeflate_crc32(0, &bytes[at + 4], 4), data.data(), length) !=
                        BigEndian(&bytes[at + 8 + length])) {
      throw FormatError("PNG: a chunk is damaged");
    }
    at += 12 + length;

    if (!header && type != "IHDR") throw FormatError("PNG: the header is missing");
    if (type == "IHDR") {
      if (header) throw FormatError("PNG: there are two headers");
      header = ReadHeader(data);
      if (!header) return std::nullopt;
    } else if (type == "tRNS") {
      return std::nullopt;
    } else if (type == "IDAT") {
      if (streamEnded) throw FormatError("PNG: the image data is broken up");
      stream.insert(stream.end(), data.begin(), data.end());
    } else if (!stream.empty()) {
      streamEnded = true;
      if (type == "IEND") break;
    }
  }
  if (!header || stream.empty()) throw FormatError("PNG: the image data is missing");

  const std::size_t size = std::size_t(header->height) * (std::size_t(header->width) * header->channels + 1);
  if (size / kBestRatio > stream.size()) throw FormatError("PNG: the image data is too short");
  const auto filtered = std::make_unique_for_overwrite<Byte[]>(size);
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) throw std::bad_alloc();
  if (libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), filtered.get(), size, nullptr) !=
      LIBDEFLATE_SUCCESS) {
    throw FormatError("PNG: the image data is damaged");
  }
  return ToBitmap(*header, {filtered.get(), size});
}

}  // namespace tinsel
