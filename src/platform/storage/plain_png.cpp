#include "platform/storage/plain_png.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <libdeflate.h>

namespace tinsel {
namespace {

using Byte = std::uint8_t;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
/// The general reader takes no longer chunk.
constexpr std::size_t kLongestChunk = std::size_t{16} << 20;
/// Deflate packs no tighter, so a short file never claims a large buffer.
constexpr std::size_t kBestRatio = 1032;

struct Header {
  int width = 0, height = 0;
  int channels = 0;    // In the file.
  int pixelBytes = 0;  // In the bitmap, where grey becomes colour.
};

struct Chunk {
  std::string_view type;
  ByteView data;
};

std::uint32_t BigEndian(const Byte* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

/// The chunk at `at`, which then moves past it; nothing for one that is cut short, too long or damaged.
std::optional<Chunk> NextChunk(ByteView bytes, std::size_t& at) {
  if (bytes.size() - at < 12) return std::nullopt;
  const std::size_t length = BigEndian(&bytes[at]);
  if (length > kLongestChunk || bytes.size() - at - 12 < length) return std::nullopt;
  const ByteView typeAndData = bytes.subspan(at + 4, 4 + length);
  if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != BigEndian(&bytes[at + 8 + length])) {
    return std::nullopt;
  }
  at += 12 + length;
  return Chunk{AsText(typeAndData.first(4)), typeAndData.subspan(4)};
}

std::optional<Header> ReadHeader(const Chunk& chunk, std::int64_t mostPixels) {
  if (chunk.type != "IHDR" || chunk.data.size() != 13) return std::nullopt;
  const ByteView data = chunk.data;
  const std::uint32_t width = BigEndian(&data[0]), height = BigEndian(&data[4]);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      std::int64_t{width} * height > mostPixels) {
    return std::nullopt;
  }
  const Byte depth = data[8], colours = data[9], compression = data[10], filter = data[11], interlace = data[12];
  if (depth != 8 || compression != 0 || filter != 0 || interlace != 0) return std::nullopt;
  // Grey, grey with alpha, colour and colour with alpha; a palette is left out.
  int channels = 0;
  switch (colours) {
    case 0:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return std::nullopt;
  }
  return Header{int(width), int(height), channels, channels % 2 == 0 ? 4 : 3};
}

/// The deflate data of a zlib stream, with its checksum behind it, that the general reader reads the same: with the
/// largest window and no preset dictionary. Neither reader checks the sum, which covers what the chunks' sums do.
std::optional<ByteView> DeflateData(ByteView stream) {
  if (stream.size() < 2 + 4) return std::nullopt;
  const Byte method = stream[0], flags = stream[1];
  if (method != 0x78 || (method << 8 | flags) % 31 != 0 || (flags & 0x20) != 0) return std::nullopt;
  return stream.subspan(2);
}

/// Inflates `stream` into exactly `size` bytes at `into`, and nothing else: not a byte more or less, nor anything
/// after the checksum.
bool Inflate(ByteView stream, Byte* into, std::size_t size) {
  const auto data = DeflateData(stream);
  if (!data || size / kBestRatio > data->size()) return false;
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) throw std::bad_alloc();
  std::size_t read = 0;
  return libdeflate_deflate_decompress_ex(inflater.get(), data->data(), data->size(), into, size, &read, nullptr) ==
             LIBDEFLATE_SUCCESS &&
         read + 4 == data->size();
}

Byte Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  return Byte(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// Undoes the filter of a row of `size` bytes from `in` into `out`, which may lie before `in` in the same memory.
/// `above` is the row before, already undone, or zeros. Answers false for an unknown filter.
bool Unfilter(Byte filter, const Byte* in, Byte* out, const Byte* above, int size, int step) {
  switch (filter) {
    case 0:
      std::memmove(out, in, size);
      return true;
    case 1:
      for (int i = 0; i < size; ++i) out[i] = in[i] + (i >= step ? out[i - step] : 0);
      return true;
    case 2:
      for (int i = 0; i < size; ++i) out[i] = in[i] + above[i];
      return true;
    case 3:
      for (int i = 0; i < size; ++i) out[i] = in[i] + Byte(((i >= step ? out[i - step] : 0) + above[i]) / 2);
      return true;
    case 4:
      for (int i = 0; i < size; ++i)
        out[i] = in[i] + (i >= step ? Paeth(out[i - step], above[i], above[i - step]) : above[i]);
      return true;
    default:
      return false;
  }
}

/// Widens rows of grey, with or without alpha, to colour.
void Widen(const Header& header, const Byte* row, Byte* to) {
  static_assert(std::endian::native == std::endian::little);
  if (header.channels == 2) {
    for (int x = 0; x < header.width; ++x, to += 4) {
      const std::uint32_t rgba = row[2 * x] * 0x010101u | std::uint32_t{row[2 * x + 1]} << 24;
      std::memcpy(to, &rgba, 4);  // Red is the lowest byte.
    }
  } else {
    for (int x = 0; x < header.width; ++x, to += 3) to[0] = to[1] = to[2] = row[x];
  }
}

/// Rows go bottom up in a bitmap, and top down in the file.
void TurnUpsideDown(Byte* pixels, std::size_t rowBytes, int height) {
  for (int y = 0; y < height / 2; ++y) {
    Byte* top = pixels + y * rowBytes;
    std::swap_ranges(top, top + rowBytes, pixels + (height - 1 - y) * rowBytes);
  }
}

/// The image data is inflated into the picture's own memory: from its start where each pixel keeps its bytes, whose
/// rows then move forward by the filter bytes before them; else at its end, out of the way of the wider rows.
std::optional<Bitmap> Decode(const Header& header, ByteView stream) {
  const std::size_t width = header.width, height = header.height;
  const std::size_t rowBytes = width * header.channels, size = height * (rowBytes + 1);
  const std::size_t pictureBytes = height * width * header.pixelBytes;
  const bool inPlace = header.channels == header.pixelBytes;
  Bytes pixels(std::max(size, pictureBytes));
  Byte* const filtered = pixels.data() + (inPlace ? 0 : pictureBytes - size);
  if (!Inflate(stream, filtered, size)) return std::nullopt;

  std::vector<Byte> rows(inPlace ? 0 : 2 * rowBytes);  // The last two undone, for grey.
  const Bytes zeros(rowBytes);
  const Byte* above = zeros.data();
  for (std::size_t y = 0; y < height; ++y) {
    const Byte* in = filtered + y * (rowBytes + 1);
    Byte* out = inPlace ? pixels.data() + y * rowBytes : rows.data() + y % 2 * rowBytes;
    if (!Unfilter(in[0], in + 1, out, above, int(rowBytes), header.channels)) return std::nullopt;
    if (!inPlace) Widen(header, out, pixels.data() + y * width * header.pixelBytes);
    above = out;
  }
  TurnUpsideDown(pixels.data(), width * header.pixelBytes, header.height);
  pixels.resize(pictureBytes);
  return Bitmap{header.width, header.height, header.pixelBytes == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                std::move(pixels)};
}

}  // namespace

std::optional<Bitmap> DecodePlainPng(ByteView bytes, std::int64_t mostPixels) {
  if (!AsText(bytes).starts_with(kSignature)) return std::nullopt;
  std::size_t at = kSignature.size();
  const auto first = NextChunk(bytes, at);
  const auto header = first ? ReadHeader(*first, mostPixels) : std::nullopt;
  if (!header) return std::nullopt;

  // The image data follows at once, in one chunk or several, none empty; then the end, and nothing after it.
  std::vector<ByteView> parts;
  std::optional<Chunk> chunk;
  while ((chunk = NextChunk(bytes, at)) && chunk->type == "IDAT" && !chunk->data.empty()) parts.push_back(chunk->data);
  if (parts.empty() || !chunk || chunk->type != "IEND" || !chunk->data.empty() || at != bytes.size()) {
    return std::nullopt;
  }
  if (parts.size() == 1) return Decode(*header, parts[0]);
  Bytes joined;
  joined.reserve(bytes.size());
  for (const ByteView part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return Decode(*header, joined);
}

}  // namespace tinsel
