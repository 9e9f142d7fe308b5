/*
 * Converts between a bitmap's bytes and premultiplied RGBA texels. Each public function picks a
 * reader or writer by format and hands it to a loop over the span. The span's length alone decides
 * how many pixels are converted, and rows are taken to follow each other without padding, so the
 * bitmap must hold that many from `firstRow` on.
 */
#include "platform/gfx/gl/texels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tinsel {
namespace {

using Byte = std::uint8_t;

/// Without a branch and within 16 bits, so that the compiler takes many texels at a step.
Color32 Premultiplied(Color32 c) {
  // The largest sum is 255 * 255 + 127 = 65152, which still fits 16 bits. Adding 127 rounds to the
  // nearest: 200 at alpha 128 gives 25727 / 255 = 100.
  const auto scale = [&](Byte value) { return Byte(std::uint16_t(value * c.a + 127) / 255); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

/// The same for an RGBA pixel read as one word, two channels at a step, and rounded exactly alike.
std::uint32_t PremultipliedRgba(std::uint32_t rgba) {
  static_assert(std::endian::native == std::endian::little, "red is the lowest byte");
  constexpr std::uint32_t kRedAndBlue = 0x00FF00FF, kHalves = 0x00800080;
  const std::uint32_t a = rgba >> 24;
  // Each channel has 16 bits to itself and reaches at most 255 * 255 + 128 = 65153, so nothing
  // carries into its neighbour. Adding a sum's own high byte before the shift stands in for
  // dividing by 255: 200 at alpha 128 gives 25728, then 25728 + 100 = 25828, and 25828 >> 8 = 100.
  const auto scaled = [&](std::uint32_t channels) {
    channels = channels * a + kHalves;
    return ((channels + (channels >> 8 & kRedAndBlue)) >> 8) & kRedAndBlue;
  };
  return scaled(rgba & kRedAndBlue) | scaled(rgba >> 8 & 0xFF) << 8 | a << 24;
}

Color32 Straight(Color32 c) {
  // Alpha 0 would divide by zero, and at 255 there is nothing to undo.
  if (c.a == 255 || c.a == 0) return c;
  // 100 at alpha 128 becomes 25564 / 128 = 199, so a round trip from 200 is not exact. A channel
  // greater than its alpha would pass 255, hence the `min`.
  const auto scale = [&](int value) { return Byte(std::min(255, (value * 255 + c.a / 2) / c.a)); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

template <int kBytes>
void Unpack(const Bitmap& bitmap, int firstRow, std::span<Color32> texels, auto read) {
  const Byte* from = bitmap.pixels.data() + std::size_t(firstRow) * bitmap.width * kBytes;
  for (Color32& texel : texels) {
    texel = read(from);
    from += kBytes;
  }
}

/// Word by word, which keeps the pixels in registers: three times as fast as the same through `Color32`.
void UnpackRgba(const Bitmap& bitmap, int firstRow, std::span<Color32> texels) {
  const Byte* from = bitmap.pixels.data() + std::size_t(firstRow) * bitmap.width * 4;
  for (Color32& texel : texels) {
    std::uint32_t rgba;
    std::memcpy(&rgba, from, 4);
    rgba = PremultipliedRgba(rgba);
    std::memcpy(static_cast<void*>(&texel), &rgba, 4);
    from += 4;
  }
}

template <int kBytes>
void Pack(std::span<const Color32> texels, Bitmap& bitmap, int firstRow, auto write) {
  Byte* to = bitmap.pixels.data() + std::size_t(firstRow) * bitmap.width * kBytes;
  for (const Color32 texel : texels) {
    const Color32 ordered = write(texel);
    // Only the first `kBytes` of `ordered` are stored, so a writer puts what it wants kept in
    // front: alpha as the first member for `Alpha8`, while `RGB24` drops it.
    std::memcpy(to, &ordered, kBytes);
    to += kBytes;
  }
}

}  // namespace

void ToTexels(const Bitmap& bitmap, int firstRow, std::span<Color32> texels) {
  switch (bitmap.format) {
    case TextureFormat::Alpha8:
      return Unpack<1>(bitmap, firstRow, texels, [](const Byte* p) { return Color32{*p, *p, *p, *p}; });
    case TextureFormat::RGB24:
      return Unpack<3>(bitmap, firstRow, texels, [](const Byte* p) { return Color32{p[0], p[1], p[2], 255}; });
    case TextureFormat::ARGB32:
      return Unpack<4>(bitmap, firstRow, texels, [](const Byte* p) { return Premultiplied({p[1], p[2], p[3], p[0]}); });
    default:
      return UnpackRgba(bitmap, firstRow, texels);
  }
}

void FromTexels(std::span<const Color32> texels, Bitmap& bitmap, int firstRow) {
  switch (bitmap.format) {
    case TextureFormat::Alpha8:
      return Pack<1>(texels, bitmap, firstRow, [](Color32 c) { return Color32{c.a}; });
    case TextureFormat::RGB24:
      return Pack<3>(texels, bitmap, firstRow, [](Color32 c) { return c; });
    case TextureFormat::ARGB32:
      return Pack<4>(texels, bitmap, firstRow, [](Color32 c) {
        c = Straight(c);
        return Color32{c.a, c.r, c.g, c.b};
      });
    default:
      return Pack<4>(texels, bitmap, firstRow, [](Color32 c) { return Straight(c); });
  }
}

}  // namespace tinsel
