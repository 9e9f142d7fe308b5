/*
 * Fills connected free pixels through a queue of horizontal runs. Fill takes the runs in turn;
 * FillRun widens each one along its row, marks it and queues the free runs it meets in the rows
 * next to it. Filled pixels become blocked, so the flood ends, and a second one can't enter the
 * same area.
 */
#pragma once

#include <algorithm>
#include <queue>

#include "canvas/fill/bit_plane.h"
#include "canvas/line_mask.h"

namespace tinsel {

/// The flood one pixel at a time: the yardstick for the results and the speed of the app's own.
struct PlainFlood {
  PlainFlood(Vec2i size, Bytes lines)
      : width(size.x), count(size.x * size.y), blocked(std::move(lines)), border(count), filled(count), marked(count) {
    // Just the two side columns: with a width of 10, pixels 0 and 9, 10 and 19.
    for (int row = 0; row < count; row += width) border[row] = border[row + width - 1] = true;
  }

  // The box is only ever widened, so it must come in holding the start. Answers the last marked
  // pixel walked over, or 0 for none.
  int Fill(int start, PixelBox& box) {
    int marker = 0;
    for (runs.push({start, start, 0}); !runs.empty(); runs.pop()) {
      // A run can be queued more than once, and may have been filled before its turn.
      if (!blocked[runs.front().start]) FillRun(runs.front(), box, marker);
    }
    return marker;
  }

  int CountAreas() {
    int areas = 0;
    for (int y = 1; y < count / width - 1; ++y) {
      for (int x = 1; x < width - 1; ++x) {
        if (blocked[x + y * width]) continue;
        PixelBox box = PixelBox::At({x, y});
        Fill(x + y * width, box);
        areas += box.Size().x * box.Size().y > 20;
      }
    }
    return areas;
  }

  int width, count;
  Bytes blocked, border, filled, marked;

 private:
  struct Run {
    int start, end;
    int toFinder;  ///< From a pixel of it to the row that found it.
  };
  /// The run being gathered in the row above or below.
  struct Side {
    int step;
    int start = -1;
  };

  void FillRun(Run run, PixelBox& box, int& marker) {
    Side upper{width}, lower{-width};
    const auto isFree = [&](int pixel) { return pixel > 0 && pixel < count && !blocked[pixel]; };
    const auto open = [&](Side& side, int pixel) {
      side.start = pixel;
      if (side.step > 0) box.max.y = std::max(box.max.y, pixel / width);
      if (side.step < 0) box.min.y = std::min(box.min.y, pixel / width);
    };
    const auto close = [&](Side& side, int end) {
      runs.push({side.start, end, -side.step});
      side.start = -1;
    };
    const auto check = [&](Side& side, int pixel) {
      // The finder has dealt with these already. With a width of 10, a run found in the upper row
      // has -10 here; the first run has 0, so both its sides are checked.
      if (side.step == run.toFinder && pixel >= run.start && pixel <= run.end) return;
      if (side.start < 0 && !blocked[pixel + side.step]) open(side, pixel + side.step);
      if (side.start >= 0 && blocked[pixel + side.step]) close(side, pixel + side.step - 1);
    };

    int left = run.start;
    // Steps off the right border column, where the walk to the left would stop at once.
    if (left > 1 && border[left] && !border[left - 1]) --left;
    while (!blocked[left] && !border[left]) --left;
    for (Side* side : {&upper, &lower}) {
      // Beside a line this is the diagonal neighbour, so the flood also passes corners.
      if (isFree(left + side->step) && !border[left + side->step]) open(*side, left + side->step);
    }

    int pixel = border[left] ? left : left + 1;
    box.min.x = std::min(box.min.x, pixel % width);
    // Beyond an outer row, the neighbours would lie outside the planes.
    const bool inOuterRow = run.start < width || run.start >= count - width;
    for (; pixel < run.end || !(blocked[pixel] || border[pixel]); ++pixel) {
      blocked[pixel] = filled[pixel] = true;
      if (marked[pixel]) marker = pixel;
      if (inOuterRow) continue;
      check(upper, pixel);
      check(lower, pixel);
    }

    const bool fillsBorder = !blocked[pixel];
    if (fillsBorder) blocked[pixel] = filled[pixel] = true;
    box.max.x = std::max(box.max.x, (fillsBorder ? pixel : pixel - 1) % width);
    for (Side* side : {&upper, &lower}) {
      if (side->start >= 0) {
        close(*side, pixel - 1 + side->step);
      } else if (isFree(pixel + side->step)) {
        open(*side, pixel + side->step);
        close(*side, pixel + side->step);
      }
    }
  }

  std::queue<Run> runs;
};

}  // namespace tinsel
