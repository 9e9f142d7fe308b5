/*
 * Computes where children go in rows, columns and grids. Both kinds of group work in (along,
 * across) coordinates, so that one piece of code serves both axes, and turn the result back into
 * (x, y) just before `Put` writes it to the child's transform. The preferred-size methods share
 * their arithmetic with `ArrangeChildren`, through `Lengths` for lines and `CellsFor` for grids,
 * so what a group asks for agrees with how it then places things.
 */
#include "platform/ui/layout_groups.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/core/redraw.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

/// In a crowded line an item that says no other becomes no smaller than this part of what it asked for.
constexpr float kLeastOfContent = 0.4f;
constexpr float kLeastOfOwnSize = 0.7f;

/// (along, across) for a horizontal axis, and the other way round for a vertical one.
Vec2 Oriented(Axis axis, Vec2 v) { return axis == Axis::Horizontal ? v : Vec2{v.y, v.x}; }

Axis Other(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

// `Spread` leads with nothing, like `Start`; its callers widen the step instead. A negative spare,
// from items that are too long, makes centred ones stick out equally at both ends.
float Lead(Align align, float spare) { return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0; }

// The count is unsigned, so without the test an empty line would wrap around to a huge number of
// gaps.
float Gaps(std::size_t count, float gap) { return count > 1 ? gap * (count - 1) : 0; }

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

// A size is an object's own when its `LayoutItem` states it or its `ContentFitter` sets it on this
// axis. Such an item is not stretched across a line, and along it gives way last.
bool HasOwnSize(const SceneObject& object, Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  const auto* item = object.Get<LayoutItem>();
  const auto* fitter = object.Get<ContentFitter>();
  return (item && (horizontal ? item->width : item->height)) ||
         (fitter && (horizontal ? fitter->fitsWidth : fitter->fitsHeight));
}

float WidthWithin(const SceneObject& object, float room) {
  return HasOwnSize(object, Axis::Horizontal) ? Layout::PreferredWidth(object).value_or(room) : room;
}

/// Takes up to `excess` off the chosen lengths, the same part of each, though none is left below its least part, and
/// answers what is still too much.
float Squeeze(std::vector<float>& lengths, std::vector<std::pair<std::size_t, float>> chosen, float excess) {
  if (excess <= 0) return excess;
  // Those that keep most come to their least first.
  std::ranges::sort(chosen, std::greater{}, &std::pair<std::size_t, float>::second);
  // `free` is the length of the items not yet held at their least, `kept` what the held ones
  // retain. Take two lengths of 100 with leasts 0.8 and 0.4, and an excess of 60: the common
  // factor 0.7 is too small for the first, which is held at 80. The second must then make up 60 of
  // the wanted 140, and its factor 0.6 is allowed.
  float kept = 0, free = 0;
  for (const auto& [i, least] : chosen) free += lengths[i];
  const float wanted = free - excess;
  for (std::size_t held = 0; held < chosen.size() && free > 0; ++held) {
    const float factor = (wanted - kept) / free;
    if (factor >= chosen[held].second) {
      for (std::size_t j = held; j < chosen.size(); ++j) lengths[chosen[j].first] *= factor;
      for (std::size_t j = 0; j < held; ++j) lengths[chosen[j].first] *= chosen[j].second;
      return 0;
    }
    kept += lengths[chosen[held].first] * chosen[held].second;
    free -= lengths[chosen[held].first];
  }
  // Even the least lengths are too long together. What they give up must be summed before they are
  // shortened.
  float left = 0;
  for (const auto& [i, least] : chosen) left += lengths[i] * (1 - least);
  for (const auto& [i, least] : chosen) lengths[i] *= least;
  return excess - left;
}

}  // namespace

std::vector<Transform*> LayoutGroup::Items() const {
  std::vector<Transform*> items = GetTransform().Children();
  std::erase_if(items, [](const Transform* child) {
    const auto* item = child->Object().Get<LayoutItem>();
    return !child->Object().ActiveSelf() || (item && item->ignored);
  });
  return items;
}

// Padding larger than the object leaves no room rather than a negative size.
Vec2 LayoutGroup::InnerSize() const { return glm::max(GetTransform().Size() - padding.Total(), Vec2{0}); }

// Places are measured downwards but transforms upwards, hence the minus sign and the added height:
// with a top padding of 10, a place at y 0 and 20 high has its bottom at -30. The position is that
// of the pivot, so the pivot's share of the size is added.
void LayoutGroup::Put(Transform& item, const Rect& place) const {
  const Vec2 bottomLeft{padding.left + place.x, -(padding.top + place.y + place.height)};
  item.SetAnchors({0, 1}, {0, 1});
  item.SetSizeDelta(place.Size());
  item.SetAnchoredPosition(bottomLeft + place.Size() * item.Pivot());
}

std::vector<float> LineLayout::Lengths(const std::vector<Transform*>& items, Vec2 inner) const {
  std::vector<float> lengths, shares;
  std::vector<std::pair<std::size_t, float>> sizedByContent, sizedByItself;
  for (const Transform* item : items) {
    const SceneObject& object = item->Object();
    const auto wish = axis == Axis::Horizontal ? Layout::PreferredWidth(object)
                                               : Layout::PreferredHeight(object, WidthWithin(object, inner.x));
    const auto* settings = object.Get<LayoutItem>();
    const float flex = settings ? settings->flex : 0;
    const bool own = HasOwnSize(object, axis);
    const float least = settings && settings->least ? *settings->least : own ? kLeastOfOwnSize : kLeastOfContent;
    (own ? sizedByItself : sizedByContent).emplace_back(lengths.size(), std::clamp(least, 0.f, 1.f));
    // A flexible item without a size of its own starts from 0, whatever its content wishes, and
    // lives on its share. One with its own size starts from that and grows by its share.
    lengths.push_back(own || flex == 0 ? wish.value_or(0) : 0);
    // An item with neither flex nor a wish gets one share, or it would vanish.
    shares.push_back(flex > 0 || wish ? flex : 1);
  }

  // In a line of 310 with gaps of 10, take an item that wishes for 50, one without a wish, and an
  // empty one with flex 2. The spare 240 is split by shares 0, 1 and 2, giving lengths of 50, 80
  // and 160.
  const float spare = Oriented(axis, inner).x - Gaps(items.size(), gap) - Sum(lengths);
  if (spare < 0) {
    // The inner call runs first and shortens the items sized by content; the outer one takes what
    // is still too much from those with their own size. Any excess beyond that stays, and the line
    // overflows.
    Squeeze(lengths, sizedByItself, Squeeze(lengths, sizedByContent, -spare));
  } else if (const float allShares = Sum(shares); allShares > 0) {
    for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] += spare * shares[i] / allShares;
  }
  return lengths;
}

std::optional<float> LineLayout::PreferredWidth() {
  const auto items = Items();
  float width = axis == Axis::Horizontal ? Gaps(items.size(), gap) : 0;
  for (const Transform* item : items) {
    const float wish = Layout::PreferredWidth(item->Object()).value_or(0);
    width = axis == Axis::Horizontal ? width + wish : std::max(width, wish);
  }
  return width + padding.Total().x;
}

std::optional<float> LineLayout::PreferredHeight(float width) {
  const auto items = Items();
  const float room = std::max(0.f, width - padding.Total().x);
  float height = 0;
  if (axis == Axis::Horizontal) {
    // Heights depend on the widths that the items would really get, so the row is divided first.
    // The height of 0 is not read for a horizontal axis.
    const auto widths = Lengths(items, {room, 0});
    for (std::size_t i = 0; i < items.size(); ++i) {
      height = std::max(height, Layout::PreferredHeight(items[i]->Object(), widths[i]).value_or(0));
    }
  } else {
    height = Gaps(items.size(), gap);
    for (const Transform* item : items) {
      height += Layout::PreferredHeight(item->Object(), WidthWithin(item->Object(), room)).value_or(0);
    }
  }
  return height + padding.Total().y;
}

void LineLayout::ArrangeChildren() {
  const auto items = Items();
  const auto lengths = Lengths(items, InnerSize());
  const Vec2 room = Oriented(axis, InnerSize());
  const float spare = room.x - Gaps(items.size(), gap) - Sum(lengths);
  const bool spreads = justify == Align::Spread && items.size() > 1;
  // With 4 items, a gap of 10 and 60 to spare, the step is 30. A negative spare narrows the gaps
  // in the same way.
  const float step = spreads ? gap + spare / (items.size() - 1) : gap;

  float along = Lead(justify, spare);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SceneObject& object = items[i]->Object();
    float thickness = room.y;
    if (HasOwnSize(object, Other(axis))) {
      thickness = axis == Axis::Horizontal ? Layout::PreferredHeight(object, lengths[i]).value_or(room.y)
                                           : WidthWithin(object, room.y);
    }
    const Vec2 corner = Oriented(axis, {along, Lead(across, room.y - thickness)});
    const Vec2 size = Oriented(axis, {lengths[i], thickness});
    Put(*items[i], {corner.x, corner.y, size.x, size.y});
    along += lengths[i] + step;
  }
}

void GridLayout::SetCellSize(Vec2 size) {
  if (Redraw::Set(cellSize, size)) Layout::Invalidate();
}

GridLayout::Cells GridLayout::CellsFor(float lineLength) const {
  const Axis line = Other(grows);
  const float lineGap = Oriented(line, gap).x;
  const float pitch = std::max(1.f, Oriented(line, cellSize).x + lineGap);
  // At least one cell goes in a line. With cells of 100 and gaps of 10, a line of 320 holds 330 /
  // 110 = 3; the small addition keeps a quotient just under 3 from losing a cell to rounding.
  const int perLine = cellsPerLine > 0 ? cellsPerLine : std::max(1, int((lineLength + lineGap) / pitch + 1e-3f));
  if (cellAspect <= 0) return {cellSize, perLine};
  // Shares out the line without its gaps: (320 - 20) / 3 = 100 for each cell. The other side
  // follows from the aspect, whichever way the grid grows.
  const float side = std::max(0.f, lineLength - Gaps(perLine, lineGap)) / perLine;
  return {line == Axis::Horizontal ? Vec2{side, side / cellAspect} : Vec2{side * cellAspect, side}, perLine};
}

GridLayout::Cells GridLayout::CellsNow() const { return CellsFor(Oriented(Other(grows), InnerSize()).x); }

float GridLayout::LinePitch() const { return Oriented(grows, CellsNow().size + gap).x; }

float GridLayout::LengthOfAllLines(float lineLength) const {
  const Cells cells = CellsFor(lineLength);
  const std::size_t items = Items().size() + std::max(0, cellsBefore) + std::max(0, cellsAfter);
  // Rounds up, so 7 items at 3 to a line make 3 lines, and no items make none.
  const std::size_t lines = (items + cells.perLine - 1) / cells.perLine;
  return lines * Oriented(grows, cells.size).x + Gaps(lines, Oriented(grows, gap).x);
}

std::optional<float> GridLayout::PreferredWidth() {
  if (grows != Axis::Horizontal) return std::nullopt;
  // No height is passed in, so the present one decides how many cells a column holds. If it
  // changes later in the layout, a further pass corrects this.
  return LengthOfAllLines(InnerSize().y) + padding.Total().x;
}

std::optional<float> GridLayout::PreferredHeight(float width) {
  if (grows != Axis::Vertical) return std::nullopt;
  return LengthOfAllLines(width - padding.Total().x) + padding.Total().y;
}

void GridLayout::ArrangeChildren() {
  const Axis line = Other(grows);
  const float lineLength = Oriented(line, InnerSize()).x;
  const Cells cells = CellsFor(lineLength);
  Vec2 pitch = Oriented(line, cells.size + gap);
  const float spare = lineLength - (cells.perLine * pitch.x - Oriented(line, gap).x);
  if (justify == Align::Spread && cells.perLine > 1) pitch.x += spare / (cells.perLine - 1);

  // The empty cells count too, so the last line is that of the whole list and not of the children
  // present.
  const int count = std::max(0, cellsBefore) + static_cast<int>(Items().size()) + std::max(0, cellsAfter);
  const int lastLine = (count - 1) / cells.perLine, inLastLine = count - lastLine * cells.perLine;
  // The places missing from the last line are added to its spare room. With 5 cells at 3 to a line
  // and a pitch of 110, that is 110 more, and a centred last line starts 55 further in.
  const float shortLineSpare = spare + (cells.perLine - inLastLine) * Oriented(line, cells.size + gap).x;
  for (int index = std::max(0, cellsBefore); Transform * item : Items()) {
    const Vec2 cell(index % cells.perLine, index / cells.perLine);
    const bool isShort = justifiesEachLine && cell.y == lastLine && inLastLine < cells.perLine;
    const Vec2 corner = Oriented(line, cell * pitch + Vec2{Lead(justify, isShort ? shortLineSpare : spare), 0});
    Put(*item, {corner.x, corner.y, cells.size.x, cells.size.y});
    ++index;
  }
}

}  // namespace tinsel
