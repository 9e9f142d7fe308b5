#pragma once

#include <vector>

#include "platform/ui/layout.h"

namespace tinsel {

enum class Axis { Horizontal, Vertical };

/// Where things go when there is room to spare. `Start` is the left or the top; `Spread` widens the gaps.
enum class Align { Start, Center, End, Spread };

/// Places the active children of its object. After a later change of a public field, `Layout::Invalidate`.
class LayoutGroup : public UiElement {
 public:
  Insets padding;
  /// Along a row or column, or along the lines of a grid.
  Align justify = Align::Center;

 protected:
  std::vector<Transform*> Items() const;
  /// Puts `item` at `place`, which is measured rightwards and downwards from the top left corner inside the padding.
  void Put(Transform& item, const Rect& place) const;
  Vec2 InnerSize() const;
};

/// A row from left to right or a column from top to bottom. An item takes its own size, else its content's, else a
/// share of what is left; across the line, one without a size of its own is stretched. When the items are too long for
/// it, those sized by their content give way first, then the others a little; each gives the same part of its length
/// until it comes to the least that it keeps.
class LineLayout : public LayoutGroup {
 public:
  Axis axis = Axis::Horizontal;
  float gap = 0;
  Align across = Align::Center;

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  void ArrangeChildren() override;

 private:
  /// The length of each item in a line of the size `inner`.
  std::vector<float> Lengths(const std::vector<Transform*>& items, Vec2 inner) const;
};

/// Equal cells. A grid that grows vertically fills row after row, one that grows horizontally column after column.
class GridLayout : public LayoutGroup {
 public:
  Axis grows = Axis::Vertical;
  Vec2 gap{0, 0};
  /// The cells in each row (or column); 0 for as many as fit at the size given.
  int cellsPerLine = 0;
  /// When above 0, the cells share out the whole line and are this many times as wide as high.
  float cellAspect = 0;
  /// Whether a line that is not full is justified by itself, rather than as the start of a full one.
  bool justifiesEachLine = false;
  /// Cells left empty before the children and after them, for a grid that holds only some of its items at a time but
  /// keeps the length of all.
  int cellsBefore = 0, cellsAfter = 0;

  void SetCellSize(Vec2 size);
  /// The size of a cell, and from one line to the next, at the grid's present size.
  Vec2 CellSize() const { return CellsNow().size; }
  float LinePitch() const;
  int CellsPerLine() const { return CellsNow().perLine; }

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  void ArrangeChildren() override;

 private:
  struct Cells {
    Vec2 size;
    int perLine;
  };
  Cells CellsFor(float lineLength) const;
  Cells CellsNow() const;
  float LengthOfAllLines(float lineLength) const;

  Vec2 cellSize{100, 100};
};

}  // namespace tinsel
