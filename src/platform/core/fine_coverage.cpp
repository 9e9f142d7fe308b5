/*
 * Stores ink coverage at a finer grain than the picture and shrinks it to pixels on request.
 * `Empty` sets up the samples, `Rows` hands out a writable stretch of them, and `Ink` averages
 * each block into one alpha value.
 */
#include "platform/core/fine_coverage.h"

#include <stdexcept>

namespace tinsel {

FineCoverage FineCoverage::Empty(Vec2i size, int times) {
  const auto bytes = PictureBytes(size.x * times, size.y * times, TextureFormat::Alpha8);
  if (times < 1 || !bytes) throw std::invalid_argument("No coverage of that size");
  return {.size = size, .times = times, .samples = Bytes(*bytes, 0)};
}

std::span<std::uint8_t> FineCoverage::Rows(int row, int rows) {
  // One picture row is `times` fine rows: 10 pixels at 4 samples a side take 160 bytes.
  const std::size_t rowSamples = std::size_t(size.x) * times * times;
  return std::span(samples).subspan(row * rowSamples, rows * rowSamples);
}

Bitmap FineCoverage::Ink(TextureFormat format) const {
  if (format != TextureFormat::ARGB32 && format != TextureFormat::RGBA32) {
    throw std::invalid_argument("Ink has alpha, in four bytes a pixel");
  }
  // The default colour is all zeros, so the ink is black and only alpha remains to be written.
  Bitmap ink = Bitmap::Filled(size.x, size.y, format);
  const int alphaAt = format == TextureFormat::ARGB32 ? 0 : 3, perPixel = times * times;
  const std::size_t fineWidth = std::size_t(size.x) * times;
  std::vector<int> sums(size.x);
  for (int y = 0; y < size.y; ++y) {
    std::ranges::fill(sums, 0);
    for (int fineRow = 0; fineRow < times; ++fineRow) {
      const std::uint8_t* sample = samples.data() + (std::size_t(y) * times + fineRow) * fineWidth;
      for (int x = 0; x < size.x; ++x) {
        for (int i = 0; i < times; ++i) sums[x] += *sample++;
      }
    }
    std::uint8_t* pixel = ink.pixels.data() + std::size_t(y) * size.x * 4 + alphaAt;
    // Adding half the divisor rounds to nearest: samples 255, 255, 0 and 0 sum to 510, and 512 / 4
    // gives 128.
    for (int x = 0; x < size.x; ++x, pixel += 4) *pixel = std::uint8_t((sums[x] + perPixel / 2) / perPixel);
  }
  return ink;
}

}  // namespace tinsel
