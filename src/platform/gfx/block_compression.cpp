/*
 * Converts pictures to and from DXT1, in which 8 bytes hold 4 x 4 texels: two RGB565 end colours,
 * then a 2-bit palette index per texel. Compression walks the blocks row by row, handles grey ones
 * itself and leaves the others to stb_dxt. Decompression walks them in the same order and can
 * start at a later block row, so both must count partial blocks at the edges alike.
 */
#include "platform/gfx/block_compression.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <stb_dxt.h>

namespace tinsel {
namespace {

constexpr int kBlockBytes = 8;

Color32 FromRgb565(int packed) {
  const int r = packed >> 11, g = packed >> 5 & 63, b = packed & 31;
  // Repeating the top bits in the low ones stretches the range to its full width: 31 becomes 248 |
  // 7 = 255, and 16 becomes 132.
  return {std::uint8_t(r << 3 | r >> 2), std::uint8_t(g << 2 | g >> 4), std::uint8_t(b << 3 | b >> 2), 255};
}

Color32 Mix(Color32 a, int partsOfA, Color32 b) {
  const auto mix = [&](int x, int y) { return std::uint8_t((x * partsOfA + y) / (partsOfA + 1)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

std::array<Color32, 4> PaletteOf(const std::uint8_t* block) {
  const int first = block[0] | block[1] << 8, second = block[2] | block[3] << 8;
  const Color32 a = FromRgb565(first), b = FromRgb565(second);
  // The order of the end colours chooses the mode: a larger first one gives two blends at thirds,
  // otherwise there is one halfway blend and black, kept opaque here.
  if (first > second) return {a, b, Mix(a, 2, b), Mix(b, 2, a)};
  return {a, b, Mix(a, 1, b), Color32{0, 0, 0, 255}};
}

inline void DecompressBlock(const std::uint8_t* block, Color32* corner, int width, int rows, int columns) {
  std::uint32_t indices;
  std::memcpy(&indices, block + 4, sizeof indices);
  // Most of a page is bare paper.
  if (indices == 0) {
    // With index 0 throughout, every texel is the first end colour in either mode, so no palette
    // is needed.
    const Color32 color = FromRgb565(block[0] | block[1] << 8);
    for (int y = 0; y < rows; ++y) std::fill_n(corner + y * width, columns, color);
    return;
  }
  const auto palette = PaletteOf(block);
  for (int y = 0; y < rows; ++y) {
    // Indices start at the lowest bits, 8 bits to a row: texel (1, 2) is at bit 18.
    for (int x = 0; x < columns; ++x) corner[y * width + x] = palette[indices >> (8 * y + 2 * x) & 3];
  }
}

std::size_t OffsetOf(const Bitmap& picture, int x, int y) { return (std::size_t(y) * picture.width + x) * 4; }

int Rgb565OfGrey(int grey) {
  const int five = (grey * 31 + 127) / 255, six = (grey * 63 + 127) / 255;
  return five << 11 | six << 5 | five;
}

/// Line art is all grey, and there the two ends of a block need no search: they are its lightest and darkest texel.
bool CompressIfGrey(std::uint8_t* block, const std::uint8_t (&texels)[kBlockSide * kBlockSide][4]) {
  int light = 0, dark = 255;
  for (const auto& texel : texels) {
    if (texel[0] != texel[1] || texel[1] != texel[2]) return false;
    light = std::max<int>(light, texel[0]);
    dark = std::min<int>(dark, texel[0]);
  }
  const int first = Rgb565OfGrey(light), second = Rgb565OfGrey(dark);
  // The four index bytes start at zero because the loop below only sets bits with `|=`.
  const std::uint8_t start[kBlockBytes]{std::uint8_t(first), std::uint8_t(first >> 8), std::uint8_t(second),
                                        std::uint8_t(second >> 8)};
  std::memcpy(block, start, kBlockBytes);
  // Greys that pack alike need no indices, and leaving here also avoids dividing by a difference
  // of 0.
  if (first == second) return true;

  // Index 0 is the light end and 1 the dark one; 2 is the blend nearer to light, 3 the one nearer
  // to dark. With dark 0 and light 255, grey 100 is step 1, so index 3.
  constexpr int kIndexFromDarkToLight[]{1, 3, 2, 0};
  const float stepsPerGrey = 3.f / (light - dark);
  for (int i = 0; i < kBlockSide * kBlockSide; ++i) {
    const int step = static_cast<int>((texels[i][0] - dark) * stepsPerGrey + 0.5f);
    block[4 + i / kBlockSide] |= kIndexFromDarkToLight[step] << 2 * (i % kBlockSide);
  }
  return true;
}

}  // namespace

Bitmap CompressBlocks(const Bitmap& picture) {
  Bitmap blocks{picture.width, picture.height, TextureFormat::DXT1};
  blocks.pixels.resize(PictureBytes(blocks.width, blocks.height, blocks.format).value());
  std::uint8_t* block = blocks.pixels.data();
  const int pixelBytes = picture.format == TextureFormat::RGB24 ? 3 : 4;
  for (int bottom = 0; bottom < picture.height; bottom += kBlockSide) {
    for (int left = 0; left < picture.width; left += kBlockSide, block += kBlockBytes) {
      std::uint8_t texels[kBlockSide * kBlockSide][4];
      for (int i = 0; i < kBlockSide * kBlockSide; ++i) {
        // Blocks that stick out over the picture repeat its last column and row.
        const int x = std::min(left + i % kBlockSide, picture.width - 1);
        const int y = std::min(bottom + i / kBlockSide, picture.height - 1);
        texels[i][3] = 255;
        std::memcpy(texels[i], &picture.pixels[(std::size_t(y) * picture.width + x) * pixelBytes], pixelBytes);
      }
      if (!CompressIfGrey(block, texels)) stb_compress_dxt_block(block, texels[0], 0, STB_DXT_NORMAL);
    }
  }
  return blocks;
}

void DecompressRows(const Bitmap& blocks, int firstRow, std::span<Color32> pixels) {
  const int width = blocks.width, height = pixels.size() / width;
  const std::size_t blocksOfARow = (width + kBlockSide - 1) / kBlockSide;
  // A width of 10 makes 3 blocks a row, so `firstRow` 8 starts 2 * 3 * 8 = 48 bytes in.
  const std::uint8_t* block = blocks.pixels.data() + firstRow / kBlockSide * blocksOfARow * kBlockBytes;
  for (int bottom = 0; bottom < height; bottom += kBlockSide) {
    for (int left = 0; left < width; left += kBlockSide, block += kBlockBytes) {
      Color32* corner = &pixels[std::size_t(bottom) * width + left];
      const int rows = std::min(kBlockSide, height - bottom), columns = std::min(kBlockSide, width - left);
      // With constant bounds the loops are unrolled.
      rows == kBlockSide&& columns == kBlockSide ? DecompressBlock(block, corner, width, kBlockSide, kBlockSide)
                                                 : DecompressBlock(block, corner, width, rows, columns);
    }
  }
}

Bitmap DecompressBlocks(const Bitmap& blocks) {
  std::vector<Color32> pixels(std::size_t(blocks.width) * blocks.height);
  DecompressRows(blocks, 0, pixels);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
  return {blocks.width, blocks.height, TextureFormat::RGBA32, Bytes(bytes, bytes + OffsetOf(blocks, 0, blocks.height))};
}

}  // namespace tinsel
