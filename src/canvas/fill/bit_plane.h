#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace tinsel {

/// An upright box of pixels; both corners belong to it.
struct PixelBox {
  Vec2i min, max;

  static PixelBox At(Vec2i pixel) { return {pixel, pixel}; }
  Vec2i Size() const { return max - min + 1; }

  bool operator==(const PixelBox&) const = default;
};

/// One bit for each pixel, so that a row is searched or filled 64 pixels at a step. Row 0 is at the bottom, and a range
/// [from, to) is columns of one row.
class BitPlane {
 public:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  BitPlane() = default;
  explicit BitPlane(Vec2i size);
  /// From one byte for each pixel, 0 or 1. Rows that `bytes` lacks stay clear.
  BitPlane(Vec2i size, std::span<const std::uint8_t> bytes);

  Vec2i Size() const { return size; }
  bool Contains(Vec2i pixel) const { return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y; }
  std::span<Word> Row(int y) { return {words.data() + y * stride, stride}; }
  std::span<const Word> Row(int y) const { return {words.data() + y * stride, stride}; }

  bool operator[](Vec2i pixel) const { return Row(pixel.y)[pixel.x / kWordBits] >> (pixel.x % kWordBits) & 1; }
  void Set(Vec2i pixel, bool value = true);
  void SetRange(int y, int from, int to);
  void Clear() { std::ranges::fill(words, 0); }

  /// The first column of the range that has this value, or `to`.
  int First(bool value, int y, int from, int to) const {
    const Word flip = value ? 0 : ~Word{0};
    for (int x = from; x < to; x = (x | (kWordBits - 1)) + 1) {
      if (const Word rest = (Row(y)[x / kWordBits] ^ flip) >> (x % kWordBits))
        return std::min(to, x + std::countr_zero(rest));
    }
    return to;
  }

  /// The last column of the range that is set, or `from` - 1.
  int LastSet(int y, int from, int to) const {
    for (int x = to - 1; x >= from; x = (x & -kWordBits) - 1) {
      if (const Word rest = Row(y)[x / kWordBits] << (kWordBits - 1 - x % kWordBits))
        return std::max(from - 1, x - std::countl_zero(rest));
    }
    return from - 1;
  }

  /// Calls `visit(y, from, to)` for every unbroken range of set pixels.
  void ForEachRun(auto visit) const {
    for (int y = 0; y < size.y; ++y) {
      for (int from = First(true, y, 0, size.x); from < size.x;) {
        const int to = First(false, y, from, size.x);
        visit(y, from, to);
        from = First(true, y, to, size.x);
      }
    }
  }

  /// The part within a box, which may reach outside: there it is clear.
  BitPlane Cropped(const PixelBox& box) const;
  /// With the four neighbours of every set pixel, or all eight.
  BitPlane GrownSideways() const;
  BitPlane GrownAllRound() const;

  /// These take planes of one size.
  friend BitPlane operator|(BitPlane a, const BitPlane& b);
  friend BitPlane operator&(BitPlane a, const BitPlane& b);
  BitPlane operator~() const;

  bool operator==(const BitPlane&) const = default;

 private:
  BitPlane GrownAlongRows() const;
  void AddRowsAboveAndBelow(const BitPlane& source);
  void ClearPadding();

  Vec2i size{0, 0};
  std::size_t stride = 0;
  std::vector<Word> words;
};

}  // namespace tinsel
