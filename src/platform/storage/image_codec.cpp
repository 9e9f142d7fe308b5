#include "platform/storage/image_codec.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include <libdeflate.h>
#include <spng.h>
#include <turbojpeg.h>

#include "platform/storage/plain_png.h"

namespace tinsel {
namespace {

constexpr std::size_t kMaxPngChunkBytes = std::size_t{16} << 20;
constexpr int kPngLevel = 3;  // Higher levels take several times as long for a few percent.

/// Our JPEGs hold a segment with a CRC-32 of every byte of the file but the start marker and the segment itself: one
/// changed bit in the compressed data may shift the colours of the rest of the picture without the decoder noticing.
/// It follows the application segments that open the file, since other programs know a JPEG by the first of them;
/// older builds put it before them. Wherever it lies among them it covers the same bytes, and other readers skip it.
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kCheckMarker = "\xFF\xEF";
constexpr std::string_view kCheckName{"TinselCRC", 10};
constexpr std::size_t kCheckLength = 2 + kCheckName.size() + 4;
constexpr std::size_t kCheckSize = kCheckMarker.size() + kCheckLength;

using Png = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using Jpeg = std::unique_ptr<void, decltype(&tjDestroy)>;

void CheckPng(int result) {
  if (result != SPNG_OK) throw FormatError(std::string("PNG: ") + spng_strerror(result));
}

void CheckJpeg(const Jpeg& codec, int result) {
  if (result != 0) throw FormatError(std::string("JPEG: ") + tjGetErrorStr2(codec.get()));
}

Bitmap Blank(int width, int height, TextureFormat format, std::int64_t mostPixels) {
  const auto size = PictureBytes(width, height, format);
  if (!size) throw FormatError("the picture claims an impossible size");
  if (std::int64_t{width} * height > mostPixels) throw FormatError("the picture has more pixels than it may");
  return {width, height, format, Bytes(*size)};
}

/// `picture` itself when it has that format, else a conversion that is kept in `spare`.
const Bitmap& InFormat(const Bitmap& picture, TextureFormat format, Bitmap& spare) {
  if (!picture.IsWhole() || picture.format == TextureFormat::DXT1) throw FormatError("the picture cannot be encoded");
  return picture.format == format ? picture : spare = picture.Converted(format);
}

spng_ihdr OpenPng(const Png& png, ByteView bytes) {
  CheckPng(spng_set_image_limits(png.get(), kMaxPictureSide, kMaxPictureSide));
  CheckPng(spng_set_chunk_limits(png.get(), kMaxPngChunkBytes, kMaxPngChunkBytes));
  CheckPng(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
  spng_ihdr header{};
  CheckPng(spng_get_ihdr(png.get(), &header));
  return header;
}

std::uint32_t Crc32(ByteView bytes) { return libdeflate_crc32(0, bytes.data(), bytes.size()); }

std::string CheckSegment(std::uint32_t crc) {
  std::string segment(kCheckMarker);
  segment += {char(kCheckLength >> 8), char(kCheckLength & 0xFF)};
  segment += kCheckName;
  for (const int shift : {24, 16, 8, 0}) segment += char(crc >> shift & 0xFF);
  return segment;
}

/// Where the application segments that follow the start of a JPEG end, and where our segment lies among them.
struct JpegLayout {
  std::size_t afterApplicationSegments = kJpegStart.size();
  std::optional<std::size_t> check;
};

JpegLayout LayoutOf(std::string_view jpeg) {
  const std::string ours = CheckSegment(0);
  const std::string_view ourHead = std::string_view(ours).substr(0, ours.size() - 4);
  JpegLayout layout;
  for (std::size_t at = kJpegStart.size(); at + 4 <= jpeg.size();) {
    const auto byte = [&](std::size_t i) { return std::uint8_t(jpeg[at + i]); };
    if (byte(0) != 0xFF || byte(1) < 0xE0 || byte(1) > 0xEF) break;
    if (!layout.check && jpeg.substr(at).starts_with(ourHead)) layout.check = at;
    at += 2 + (byte(2) << 8 | byte(3));
    if (at > jpeg.size()) break;
    layout.afterApplicationSegments = at;
  }
  return layout;
}

/// A JPEG without the segment, as still older builds wrote them, is left to the decoder.
void VerifyJpeg(ByteView bytes) {
  const std::optional<std::size_t> at = LayoutOf(AsText(bytes)).check;
  if (!at) return;
  const std::size_t end = *at + kCheckSize;
  if (end > bytes.size()) throw FormatError("JPEG: the data is damaged");
  const std::uint32_t crc = libdeflate_crc32(Crc32(bytes.subspan(kJpegStart.size(), *at - kJpegStart.size())),
                                             bytes.data() + end, bytes.size() - end);
  if (AsText(bytes).substr(*at, kCheckSize) != CheckSegment(crc)) throw FormatError("JPEG: the data is damaged");
}

Bitmap DecodeJpeg(ByteView bytes, std::int64_t mostPixels) {
  VerifyJpeg(bytes);
  const Jpeg jpeg(tjInitDecompress(), tjDestroy);
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  CheckJpeg(jpeg,
            tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorSpace));
  Bitmap picture = Blank(width, height, TextureFormat::RGB24, mostPixels);
  CheckJpeg(jpeg, tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), picture.pixels.data(), width, 0, height,
                                TJPF_RGB, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
  return picture;
}

}  // namespace

Bitmap DecodePngRowByRow(ByteView bytes, std::int64_t mostPixels) {
  // The checksums of the chunks cover the same data.
  const Png png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
  const spng_ihdr header = OpenPng(png, bytes);
  spng_trns transparency{};
  const bool hasAlpha = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
                        header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                        spng_get_trns(png.get(), &transparency) == SPNG_OK;

  Bitmap picture =
      Blank(header.width, header.height, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, mostPixels);
  CheckPng(spng_decode_image(png.get(), nullptr, 0, hasAlpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8,
                             SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));

  const std::size_t row = picture.pixels.size() / picture.height;
  // Either call may be the one to tell the end: in an interlaced picture whose last passes hold no pixel, as one row
  // high, only the question for the row after the last one does.
  const auto atEnd = [](int result) { return result == SPNG_EOI || (CheckPng(result), false); };
  for (spng_row_info next{}; !atEnd(spng_get_row_info(png.get(), &next));) {
    if (atEnd(spng_decode_row(png.get(), &picture.pixels.at((picture.height - 1 - next.row_num) * row), row))) break;
  }
  return picture;
}

Bitmap DecodeImage(ByteView bytes, std::int64_t mostPixels) {
  if (AsText(bytes).starts_with("\x89PNG")) {
    auto plain = DecodePlainPng(bytes, mostPixels);
    return plain ? *std::move(plain) : DecodePngRowByRow(bytes, mostPixels);
  }
  if (AsText(bytes).starts_with("\xFF\xD8")) return DecodeJpeg(bytes, mostPixels);
  throw FormatError("the bytes are neither a PNG nor a JPEG");
}

Vec2i PngSize(ByteView bytes) {
  const spng_ihdr header = OpenPng(Png(spng_ctx_new(0), spng_ctx_free), bytes);
  return {header.width, header.height};
}

Bytes EncodePng(const Bitmap& picture) {
  const bool hasAlpha = picture.format != TextureFormat::RGB24;
  Bitmap spare;
  const Bitmap& source = InFormat(picture, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, spare);

  const Png png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{static_cast<std::uint32_t>(source.width), static_cast<std::uint32_t>(source.height), 8,
                   static_cast<std::uint8_t>(hasAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};
  CheckPng(spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1));
  CheckPng(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, kPngLevel));
  CheckPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
  CheckPng(spng_set_ihdr(png.get(), &header));
  CheckPng(spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));

  const std::size_t row = source.pixels.size() / source.height;
  for (int y = source.height - 1; y >= 0; --y) {
    const int result = spng_encode_row(png.get(), &source.pixels[y * row], row);
    if (result != SPNG_EOI) CheckPng(result);
  }

  std::size_t size = 0;
  int result = SPNG_OK;
  const std::unique_ptr<std::uint8_t, decltype(&std::free)> encoded(
      static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &size, &result)), std::free);
  CheckPng(result);
  return {encoded.get(), encoded.get() + size};
}

Bytes EncodeJpeg(const Bitmap& picture, int quality) {
  Bitmap spare;
  const Bitmap& source = InFormat(picture, TextureFormat::RGB24, spare);

  // Colour keeps its full resolution: flat areas with sharp edges show any subsampling.
  const Jpeg jpeg(tjInitCompress(), tjDestroy);
  unsigned long size = tjBufSize(source.width, source.height, TJSAMP_444);
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::uint8_t* encoded = buffer.get();
  CheckJpeg(jpeg, tjCompress2(jpeg.get(), source.pixels.data(), source.width, 0, source.height, TJPF_RGB, &encoded,
                              &size, TJSAMP_444, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC));
  const ByteView whole(encoded, size);
  const std::string check = CheckSegment(Crc32(whole.subspan(kJpegStart.size())));
  const std::size_t at = LayoutOf(AsText(whole)).afterApplicationSegments;
  Bytes file;
  file.reserve(size + check.size());
  file.insert(file.end(), whole.begin(), whole.begin() + at);
  file.insert(file.end(), check.begin(), check.end());
  file.insert(file.end(), whole.begin() + at, whole.end());
  return file;
}

Bytes JpegAsOthersExpect(Bytes jpeg) {
  const JpegLayout layout = LayoutOf(AsText(jpeg));
  if (layout.check && *layout.check + kCheckSize < layout.afterApplicationSegments) {
    std::rotate(jpeg.begin() + *layout.check, jpeg.begin() + *layout.check + kCheckSize,
                jpeg.begin() + layout.afterApplicationSegments);
  }
  return jpeg;
}

}  // namespace tinsel
