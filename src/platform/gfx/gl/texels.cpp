#include "platform/gfx/gl/texels.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/block_compression.h"

namespace tinsel {
namespace {

using Byte = std::uint8_t;

Color32 Premultiplied(Color32 c) {
  if (c.a == 255) return c;
  if (c.a == 0) return {};
  const auto scale = [&](int value) { return Byte((value * c.a + 127) / 255); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

Color32 Straight(Color32 c) {
  if (c.a == 255 || c.a == 0) return c;
  const auto scale = [&](int value) { return Byte(std::min(255, (value * 255 + c.a / 2) / c.a)); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

template <int kBytes>
Texels Unpack(const Bitmap& bitmap, auto read) {
  Texels texels(std::size_t(bitmap.width) * bitmap.height);
  const Byte* from = bitmap.pixels.data();
  for (Color32& texel : texels) {
    texel = read(from);
    from += kBytes;
  }
  return texels;
}

template <int kBytes>
Bytes Pack(std::span<const Color32> texels, auto write) {
  Bytes bytes(texels.size() * kBytes);
  Byte* to = bytes.data();
  for (const Color32 texel : texels) {
    const Color32 ordered = write(texel);
    std::memcpy(to, &ordered, kBytes);
    to += kBytes;
  }
  return bytes;
}

Bytes Pack(std::span<const Color32> texels, TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
      return Pack<1>(texels, [](Color32 c) { return Color32{c.a}; });
    case TextureFormat::RGB24:
      return Pack<3>(texels, [](Color32 c) { return c; });
    case TextureFormat::ARGB32:
      return Pack<4>(texels, [](Color32 c) {
        c = Straight(c);
        return Color32{c.a, c.r, c.g, c.b};
      });
    default:
      return Pack<4>(texels, [](Color32 c) { return Straight(c); });
  }
}

}  // namespace

Texels ToTexels(const Bitmap& bitmap) {
  switch (bitmap.format) {
    case TextureFormat::Alpha8:
      return Unpack<1>(bitmap, [](const Byte* p) { return Color32{*p, *p, *p, *p}; });
    case TextureFormat::RGB24:
      return Unpack<3>(bitmap, [](const Byte* p) { return Color32{p[0], p[1], p[2], 255}; });
    case TextureFormat::ARGB32:
      return Unpack<4>(bitmap, [](const Byte* p) { return Premultiplied({p[1], p[2], p[3], p[0]}); });
    case TextureFormat::DXT1:
      return ToTexels(DecompressBlocks(bitmap));
    default:
      return Unpack<4>(bitmap, [](const Byte* p) { return Premultiplied({p[0], p[1], p[2], p[3]}); });
  }
}

Bitmap FromTexels(std::span<const Color32> texels, int width, int height, TextureFormat format) {
  return {width, height, format, Pack(texels, format)};
}

}  // namespace tinsel
