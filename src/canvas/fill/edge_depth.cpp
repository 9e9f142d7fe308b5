#include "canvas/fill/edge_depth.h"

#include <array>

// Every inner loop runs along a row of bytes without a branch, so that the compiler takes many texels at a step.

namespace tinsel {
namespace {

using Byte = std::uint8_t;

/// Without smoothing, the steps of a slanted edge would show as streaks in a bevel.
constexpr int kSmoothingGaps[] = {1, 2};

/// The distance to the nearest outside texel of the same column.
Bytes VerticalDistances(ByteView inside, Vec2i size, Byte reach) {
  Bytes distances(inside.size());
  std::ranges::transform(inside, distances.begin(), [=](Byte in) { return in ? reach : Byte{0}; });
  const auto spread = [&distances, width = size.x](int fromRow, int toRow) {
    const Byte* from = distances.data() + fromRow * width;
    Byte* to = distances.data() + toRow * width;
    for (int x = 0; x < width; ++x) to[x] = std::min<Byte>(to[x], from[x] + 1);
  };
  for (int y = 1; y < size.y; ++y) spread(y - 1, y);
  for (int y = size.y - 1; y > 0; --y) spread(y, y - 1);
  return distances;
}

/// Turns a row of vertical distances into the squares of the true ones.
void LookSideways(Byte* row, int width, int reach, Byte* squares) {
  for (int x = 0; x < width; ++x) squares[x] = row[x] = row[x] * row[x];
  for (int step = 1; step < reach; ++step) {
    const Byte extra = step * step, most = 255 - extra;
    const auto through = [=](Byte square) { return Byte(std::min(square, most) + extra); };
    for (int x = step; x < width; ++x) row[x] = std::min(row[x], through(squares[x - step]));
    for (int x = step; x < width; ++x) row[x - step] = std::min(row[x - step], through(squares[x]));
  }
}

/// Averages each byte with the two that lie `gap` before and after it, where it has both.
void Smooth(std::span<Byte> values, std::size_t gap, Bytes& scratch) {
  scratch.assign(values.begin(), values.end());
  const Byte* from = scratch.data();
  for (std::size_t i = gap; i + gap < values.size(); ++i)
    values[i] = (from[i - gap] + 2 * from[i] + from[i + gap] + 2) / 4;
}

}  // namespace

Bytes EdgeDepth(ByteView inside, Vec2i size, int reach) {
  static const auto kDepthOfSquare = [] {
    std::array<Byte, 256> table{};
    for (std::size_t square = 0; square < table.size(); ++square)
      table[square] = std::lround(std::sqrt(square) * kDepthPerTexel);
    return table;
  }();

  Bytes depth = VerticalDistances(inside, size, reach);
  Bytes scratch(size.x);
  for (int y = 0; y < size.y; ++y) {
    const std::span row(depth.data() + y * size.x, size.x);
    LookSideways(row.data(), size.x, reach, scratch.data());
    for (Byte& value : row) value = kDepthOfSquare[value];
    for (const int gap : kSmoothingGaps) Smooth(row, gap, scratch);
  }
  for (const int gap : kSmoothingGaps) Smooth(depth, gap * size.x, scratch);
  return depth;
}

}  // namespace tinsel
