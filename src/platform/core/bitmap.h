#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"

namespace tinsel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// How pixels are laid out. The numbers are stored in saved files.
enum class TextureFormat : std::int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, DXT1 = 10 };

/// No picture is wider or higher than this.
inline constexpr int kMaxPictureSide = 8192;

/// The bytes that a picture takes; nothing for an unknown format or a side outside 1 to `kMaxPictureSide`.
std::optional<std::size_t> PictureBytes(int width, int height, TextureFormat format);

/// Pixels in main memory: rows from the bottom up without padding, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  Bytes pixels;

  /// A picture of one colour, in any format but a block format.
  static Bitmap Filled(int width, int height, TextureFormat format, Color32 color = {});

  /// Whether there are as many bytes as size and format call for.
  bool IsWhole() const { return PictureBytes(width, height, format) == pixels.size(); }

  /// Single pixels, in any format but a block format. `Alpha8` reads as white.
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 color);

  /// Whether, laid over a white page, it changes any pixel of it in 8 bits; any format but a block format.
  bool ShowsOnWhite() const;

  /// The same picture in another format; neither may be a block format.
  Bitmap Converted(TextureFormat to) const;

  bool operator==(const Bitmap&) const = default;
};

}  // namespace tinsel
