/*
 * Stores one bit per pixel in rows of 64-bit words, with the lowest column in the lowest bit, so
 * that combining and growing planes handles many pixels at once. Each row starts a new word, which
 * can leave padding bits at its end. These must stay clear: growing would shift them into the last
 * column, and cropping would read them as pixels. Operations that may set them therefore finish
 * with ClearPadding.
 */
#include "canvas/fill/bit_plane.h"

#include <cstring>
#include <functional>

namespace tinsel {
namespace {

using Word = BitPlane::Word;

constexpr Word kAll = ~Word{0};

/// Eight bytes of 0 or 1 as eight bits: the product gathers them in its top byte.
Word PackEight(const std::uint8_t* bytes) {
  static_assert(std::endian::native == std::endian::little);
  Word eight;
  std::memcpy(&eight, bytes, sizeof eight);
  // Byte i is moved to bit 56 + i. If only byte 3 is 1, bit 24 times the factor's bit 35 gives bit
  // 59, which the shift brings down to bit 3. No two partial products share a bit, so nothing
  // carries, provided that the bytes are 0 or 1.
  return eight * 0x0102040810204080 >> 56;
}

/// The 64 bits of a row from column `x` on, which are clear outside it.
Word BitsFrom(std::span<const Word> row, int x) {
  const auto word = [&](int index) { return index >= 0 && index < std::ssize(row) ? row[index] : 0; };
  const int index = x >> 6, shift = x & 63;
  // A shift by 64 is undefined, hence the separate case for 0. With x = -3, the index is -1 and
  // the shift 61, so the row's column 0 lands in bit 3 and the bits below it are clear.
  return shift == 0 ? word(index) : word(index) >> shift | word(index + 1) << (64 - shift);
}

}  // namespace

// A width of 100 takes two words per row, with 28 bits of padding.
BitPlane::BitPlane(Vec2i size) : size(size), stride((size.x + kWordBits - 1) / kWordBits), words(stride * size.y) {}

BitPlane::BitPlane(Vec2i size, std::span<const std::uint8_t> bytes) : BitPlane(size) {
  const std::size_t width = size.x;
  // Rows that the bytes don't cover in full stay clear.
  for (int y = 0; y < size.y && (y + 1) * width <= bytes.size(); ++y) {
    const std::uint8_t* from = bytes.data() + y * width;
    const std::span<Word> row = Row(y);
    std::size_t x = 0;
    // Whole words go first, then groups of eight, then single pixels: a width of 77 is read as 64,
    // 8 and 5.
    for (; x + kWordBits <= width; x += kWordBits) {
      Word word = 0;
      for (int bit = 0; bit < kWordBits; bit += 8) word |= PackEight(from + x + bit) << bit;
      row[x / kWordBits] = word;
    }
    for (; x + 8 <= width; x += 8) row[x / kWordBits] |= PackEight(from + x) << (x % kWordBits);
    for (; x < width; ++x) row[x / kWordBits] |= Word{from[x]} << (x % kWordBits);
  }
}

// The pixel must lie inside the plane; there is no check.
void BitPlane::Set(Vec2i pixel, bool value) {
  Word& word = Row(pixel.y)[pixel.x / kWordBits];
  const Word bit = Word{1} << (pixel.x % kWordBits);
  word = value ? word | bit : word & ~bit;
}

// The column `to` is not included. From 60 to 70 sets bits 60 to 63 of the first word and 0 to 5
// of the next. Working with the last column itself avoids a shift by 64 when `to` is a multiple of
// 64.
void BitPlane::SetRange(int y, int from, int to) {
  if (from >= to) return;
  const std::span<Word> row = Row(y);
  const std::size_t firstColumn = from, lastColumn = to - 1, last = lastColumn / kWordBits;
  Word bits = kAll << (firstColumn % kWordBits);
  for (std::size_t index = firstColumn / kWordBits; index < last; ++index, bits = kAll) row[index] |= bits;
  row[last] |= bits & kAll >> (kWordBits - 1 - lastColumn % kWordBits);
}

// The box may reach beyond the plane: rows outside are skipped, BitsFrom gives clear bits for
// columns outside, and both stay clear in the result.
BitPlane BitPlane::Cropped(const PixelBox& box) const {
  BitPlane part(box.Size());
  for (int y = std::max(box.min.y, 0); y <= std::min(box.max.y, size.y - 1); ++y) {
    int x = box.min.x;
    for (Word& word : part.Row(y - box.min.y)) {
      word = BitsFrom(Row(y), x);
      x += kWordBits;
    }
  }
  // The last word of a row was read with all 64 columns, including those to the right of the box.
  part.ClearPadding();
  return part;
}

// The rows above and below get the original pixels and not the widened ones, so diagonals stay
// out: a lone pixel becomes a cross of 5.
BitPlane BitPlane::GrownSideways() const {
  BitPlane grown = GrownAlongRows();
  grown.AddRowsAboveAndBelow(*this);
  return grown;
}

// Here the widened rows go up and down, so a lone pixel becomes a block of 9.
BitPlane BitPlane::GrownAllRound() const {
  const BitPlane wide = GrownAlongRows();
  BitPlane grown = wide;
  grown.AddRowsAboveAndBelow(wide);
  return grown;
}

// The words are paired by position, so both planes must have the same size.
BitPlane operator|(BitPlane a, const BitPlane& b) {
  std::ranges::transform(a.words, b.words, a.words.begin(), std::bit_or{});
  return a;
}

BitPlane operator&(BitPlane a, const BitPlane& b) {
  std::ranges::transform(a.words, b.words, a.words.begin(), std::bit_and{});
  return a;
}

BitPlane BitPlane::operator~() const {
  BitPlane inverse(size);
  std::ranges::transform(words, inverse.words.begin(), std::bit_not{});
  inverse.ClearPadding();
  return inverse;
}

BitPlane BitPlane::GrownAlongRows() const {
  BitPlane grown(size);
  for (int y = 0; y < size.y; ++y) {
    const std::span<const Word> row = Row(y);
    for (std::size_t i = 0; i < stride; ++i) {
      // The neighbouring words supply the pixels across the word's edges: bit 63 of the one before
      // spreads into bit 0 of this one.
      const Word before = i > 0 ? row[i - 1] : 0, after = i + 1 < stride ? row[i + 1] : 0;
      grown.Row(y)[i] = row[i] | row[i] << 1 | row[i] >> 1 | before >> (kWordBits - 1) | after << (kWordBits - 1);
    }
  }
  grown.ClearPadding();
  return grown;
}

// One pass over pairs of adjacent rows serves both directions. The source must be another plane,
// or pixels just added would spread on to further rows.
void BitPlane::AddRowsAboveAndBelow(const BitPlane& source) {
  for (std::size_t i = stride; i < words.size(); ++i) {
    words[i] |= source.words[i - stride];
    words[i - stride] |= source.words[i];
  }
}

void BitPlane::ClearPadding() {
  // Without padding the mask below would be empty and wipe each row's last word.
  if (size.x % kWordBits == 0) return;
  for (int y = 0; y < size.y; ++y) Row(y).back() &= ~(kAll << (size.x % kWordBits));
}

}  // namespace tinsel
