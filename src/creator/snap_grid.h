#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace tinsel {

/// Which pixels of the canvas finished strokes pass through, so that the ends of later ones can be pulled onto them.
class SnapGrid {
 public:
  using Cells = std::vector<Vec2i>;

  explicit SnapGrid(Vec2i size = {0, 0}) : size(size), cells(std::size_t(size.x) * size.y) {}

  Vec2i Size() const { return size; }
  bool IsMarked(Vec2i cell) const { return Holds(cell) && cells[IndexOf(cell)]; }
  bool IsEmpty() const;

  /// Marks the cells along a straight piece, and adds those that were not yet marked to `newlyMarked`. Column 0 and
  /// row 0 stay unmarked, and so does a piece of at most half a pixel.
  void Mark(Vec2 from, Vec2 to, Cells& newlyMarked);
  void Unmark(std::span<const Vec2i> marked);

  /// The closest marked point less than `reach` pixels ahead of `source` or behind it; ahead wins a tie.
  std::optional<Vec2> NearestInDirection(Vec2 source, Vec2 direction, int reach) const;

 private:
  bool Holds(Vec2i cell) const { return cell.x >= 1 && cell.y >= 1 && cell.x < size.x && cell.y < size.y; }
  std::size_t IndexOf(Vec2i cell) const { return std::size_t(cell.y) * size.x + cell.x; }
  std::optional<Vec2> Probe(Vec2 point) const;

  Vec2i size;
  std::vector<bool> cells;
};

}  // namespace tinsel
