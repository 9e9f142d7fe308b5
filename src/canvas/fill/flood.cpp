#include "canvas/fill/flood.h"

#include <iterator>
#include <optional>

namespace tinsel {
namespace {

/// Columns of one row that are still to be filled, both ends included.
struct FloodLine {
  int y;
  int startPixel, endPixel;
  int comeFrom;  ///< Where the run that found it lies: 1 above, -1 below, 0 for the seed.
};

/// The row above or below the one being filled, and the runs of free pixels found in it.
class Neighbour {
 public:
  Neighbour(const BitPlane& blocked, PixelBox& box, int direction) : blocked(blocked), box(box), direction(direction) {}

  /// A run opens beside the left stop pixel already, which is how diagonal gaps leak.
  void Begin(int filledRow, int leftStop) {
    y = filledRow + direction;
    exists = y >= 0 && y < blocked.Size().y;
    openAt.reset();
    closed.clear();
    if (exists && leftStop > 0 && !blocked[{leftStop, y}]) Open(leftStop);
  }

  /// A run that is open at `to` stays so, across whatever is skipped before the next scan.
  void Scan(int from, int to) {
    for (int x = from; (x = blocked.First(openAt.has_value(), y, x, to)) < to;) {
      if (openAt) {
        closed.push_back(RunTo(x - 1));
        openAt.reset();
      } else {
        Open(x);
      }
    }
  }

  /// The run that reaches the right stop pixel, or else the single pixel beside that.
  std::optional<FloodLine> End(int rightStop) {
    if (openAt) return RunTo(rightStop - 1);
    const Vec2i pixel{rightStop, y};
    const bool isFirstOfAll = pixel == Vec2i{0, 0};
    if (!exists || isFirstOfAll || blocked[pixel]) return {};
    Open(rightStop);
    return RunTo(rightStop);
  }

  int Direction() const { return direction; }
  const std::vector<FloodLine>& Closed() const { return closed; }

 private:
  void Open(int x) {
    openAt = x;
    if (direction > 0) box.max.y = std::max(box.max.y, y);
    if (direction < 0) box.min.y = std::min(box.min.y, y);
  }

  FloodLine RunTo(int last) const { return {y, *openAt, last, -direction}; }

  const BitPlane& blocked;
  PixelBox& box;
  int direction;
  int y = 0;
  bool exists = false;
  std::optional<int> openAt;
  std::vector<FloodLine> closed;
};

constexpr std::size_t kRunsOfACommonArea = 256;

class Flood {
 public:
  Flood(FloodPlanes& planes, PixelBox& box) : planes(planes), box(box) { floodStack.reserve(kRunsOfACommonArea); }

  int From(Vec2i start) {
    floodStack.push_back({start.y, start.x, start.x, 0});
    for (std::size_t next = 0; next < floodStack.size(); ++next) {
      const FloodLine currentLine = floodStack[next];
      if (!blocked[{currentLine.startPixel, currentLine.y}]) Process(currentLine);
    }
    return marker;
  }

 private:
  void Process(const FloodLine& run) {
    const int y = run.y, lastColumn = planes.Size().x - 1;
    const int leftStop = blocked.LastSet(y, 1, std::min(run.startPixel + 1, lastColumn));
    const int first = leftStop == 0 ? 0 : leftStop + 1;
    // Up to the run's end nothing is tested, and a run that is only the left border stops on it.
    const int rightStop = run.endPixel == 0 ? 0 : blocked.First(true, y, std::max(first, run.endPixel), lastColumn);
    const bool fillsBorder = planes.isBorderPixel({rightStop, y}) && !blocked[{rightStop, y}];
    const int end = rightStop + fillsBorder;

    blocked.SetRange(y, first, end);
    planes.fillCanvasColors.SetRange(y, first, end);
    box.min.x = std::min(box.min.x, first);
    box.max.x = std::max(box.max.x, end - 1);
    if (const int x = planes.PixelForMarkingAreaAsColored.LastSet(y, first, rightStop); x >= first)
      marker = planes.IndexOf({x, y});

    const auto search = [&](Neighbour& side) {
      side.Begin(y, leftStop);
      if (y == 0 || y == planes.Size().y - 1) return;
      if (side.Direction() != run.comeFrom) return side.Scan(first, rightStop);
      side.Scan(first, run.startPixel);
      side.Scan(run.endPixel + 1, rightStop);
    };
    search(upper);
    search(lower);
    // The order of the queue decides what leaks and which mark is met last: from left to right, the upper run first.
    if (!upper.Closed().empty() || !lower.Closed().empty()) {
      std::ranges::merge(upper.Closed(), lower.Closed(), std::back_inserter(floodStack), {}, &FloodLine::endPixel,
                         &FloodLine::endPixel);
    }
    if (const auto last = upper.End(rightStop)) floodStack.push_back(*last);
    if (const auto last = lower.End(rightStop)) floodStack.push_back(*last);
  }

  FloodPlanes& planes;
  PixelBox& box;
  BitPlane& blocked = planes.boolProcessColor;
  Neighbour upper{blocked, box, 1}, lower{blocked, box, -1};
  std::vector<FloodLine> floodStack;
  int marker = 0;
};

}  // namespace

// Flattened, because a run is so little work that the calls for it would take as long again.
[[gnu::flatten]] int calculateFillArea(FloodPlanes& planes, Vec2i start, PixelBox& box) {
  return Flood(planes, box).From(start);
}

}  // namespace tinsel
