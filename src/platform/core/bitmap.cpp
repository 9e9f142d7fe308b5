/*
 * Creates, reads, writes and converts pictures in the formats that store each pixel by itself. The
 * format is chosen once per operation, and the pixel loops then run on a layout fixed at compile
 * time, with `Color32` as the common form between formats. Sizes are checked when a picture is
 * made, coordinates when a single pixel is read or set; the loops rely on the pixel count instead.
 */
#include "platform/core/bitmap.h"

#include <stdexcept>
#include <type_traits>

namespace tinsel {
namespace {

/// Reads and writes the pixels of one format.
template <TextureFormat kFormat>
struct Layout {
  using enum TextureFormat;
  static constexpr std::size_t kBytes = kFormat == Alpha8 ? 1 : kFormat == RGB24 ? 3 : 4;

  static Color32 Read(const std::uint8_t* pixels, std::size_t index) {
    const std::uint8_t* p = pixels + index * kBytes;
    // Alpha alone reads as white, and a format without alpha reads as opaque.
    if constexpr (kFormat == Alpha8) return {255, 255, 255, p[0]};
    if constexpr (kFormat == RGB24) return {p[0], p[1], p[2], 255};
    if constexpr (kFormat == RGBA32) return {p[0], p[1], p[2], p[3]};
    if constexpr (kFormat == ARGB32) return {p[1], p[2], p[3], p[0]};
  }

  static void Write(std::uint8_t* pixels, std::size_t index, Color32 color) {
    std::uint8_t* p = pixels + index * kBytes;
    // Alpha comes first in both formats. Moving `p` on puts the colour of ARGB32 in bytes 1 to 3.
    if constexpr (kFormat == Alpha8 || kFormat == ARGB32) *p++ = color.a;
    if constexpr (kFormat != Alpha8) p[0] = color.r, p[1] = color.g, p[2] = color.b;
    if constexpr (kFormat == RGBA32) p[3] = color.a;
  }
};

/// Calls `use` with the format's layout, so that its loops are compiled for each format.
auto WithLayout(TextureFormat format, auto use) {
  switch (format) {
    case TextureFormat::Alpha8:
      return use(Layout<TextureFormat::Alpha8>{});
    case TextureFormat::RGB24:
      return use(Layout<TextureFormat::RGB24>{});
    case TextureFormat::RGBA32:
      return use(Layout<TextureFormat::RGBA32>{});
    case TextureFormat::ARGB32:
      return use(Layout<TextureFormat::ARGB32>{});
    // DXT1 ends up here, since it packs blocks of 4 by 4 pixels together.
    default:
      throw std::invalid_argument("This texture format has no single pixels");
  }
}

Bitmap Blank(int width, int height, TextureFormat format) {
  const auto bytes = PictureBytes(width, height, format);
  if (!bytes) throw std::invalid_argument("No picture has this size or format");
  return {width, height, format, Bytes(*bytes)};
}

// Widened before multiplying, so that the product is not computed as an `int`.
std::size_t PixelCount(const Bitmap& bitmap) { return static_cast<std::size_t>(bitmap.width) * bitmap.height; }

std::size_t IndexOf(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw std::out_of_range("Pixel outside the picture");
  // Rows follow one another without padding: in a picture 10 wide, x 3 and y 2 give 23.
  return static_cast<std::size_t>(y) * bitmap.width + x;
}

}  // namespace

std::optional<std::size_t> PictureBytes(int width, int height, TextureFormat format) {
  // Tested while still signed, since a negative side would turn into a huge `std::size_t`.
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
  const std::size_t w = width, h = height;
  switch (format) {
    case TextureFormat::Alpha8:
      return w * h;
    case TextureFormat::RGB24:
      return w * h * 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      return w * h * 4;
    case TextureFormat::DXT1:
      // Each block takes 8 bytes and partial blocks count as whole ones: 5 by 5 pixels need 2 by 2
      // blocks, or 32 bytes.
      return (w + 3) / 4 * ((h + 3) / 4) * 8;
  }
  return std::nullopt;
}

Bitmap Bitmap::Filled(int width, int height, TextureFormat format, Color32 color) {
  Bitmap bitmap = Blank(width, height, format);
  // DXT1 has a size and so passes `Blank`, but throws here.
  WithLayout(format, [color, out = bitmap.pixels.data(), count = PixelCount(bitmap)](auto layout) {
    for (std::size_t i = 0; i < count; ++i) layout.Write(out, i, color);
  });
  return bitmap;
}

Color32 Bitmap::At(int x, int y) const {
  return WithLayout(format, [&](auto layout) { return layout.Read(pixels.data(), IndexOf(*this, x, y)); });
}

void Bitmap::Set(int x, int y, Color32 color) {
  WithLayout(format, [&](auto layout) { layout.Write(pixels.data(), IndexOf(*this, x, y), color); });
}

Bitmap Bitmap::Converted(TextureFormat to) const {
  // Comes first, so a picture in DXT1 can be "converted" to its own format as a plain copy.
  if (to == format) return *this;
  // The loop below reads as many pixels as the size promises, with no further check.
  if (!IsWhole()) throw std::invalid_argument("The picture's pixels do not fit its size");
  Bitmap converted = Blank(width, height, to);
  WithLayout(format, [&](auto reader) {
    WithLayout(to, [reader, in = pixels.data(), out = converted.pixels.data(), count = PixelCount(*this)](auto writer) {
      // What the target cannot hold is lost: Alpha8 drops the colour and RGB24 the alpha.
      for (std::size_t i = 0; i < count; ++i) writer.Write(out, i, reader.Read(in, i));
    });
  });
  return converted;
}

bool Bitmap::ShowsOnWhite() const {
  return WithLayout(format, [&](auto layout) {
    const std::size_t count = PixelCount(*this);
    for (std::size_t i = 0; i < count; ++i) {
      const Color32 c = layout.Read(pixels.data(), i);
      // The page keeps 255 - a of its white and gains the colour premultiplied, rounded as the GPU does.
      const auto covered = [&](std::uint8_t value) { return std::uint8_t((value * c.a + 127) / 255); };
      // White gains exactly what the page loses and leaves no trace. At alpha 128, a value of 255
      // gives 128 and stays invisible, while 254 gives 127 and shows. At alpha 0 everything gives
      // 0, so the colour does not matter.
      if (covered(c.r) != c.a || covered(c.g) != c.a || covered(c.b) != c.a) return true;
    }
    return false;
  });
}

}  // namespace tinsel
