/*
 * Marks strokes on a small grid, then checks which stroke owns a shared cell and what a search
 * along a direction finds.
 */
#include "creator/snap_grid.h"

#include <gtest/gtest.h>

namespace tinsel {
namespace {

TEST(SnapGridTest, AStrokeOwnsOnlyTheCellsThatItWasFirstToMark) {
  SnapGrid grid({20, 20});
  SnapGrid::Cells across, up, tiny;
  grid.Mark({-5, 10}, {30, 10}, across);
  grid.Mark({10, -5}, {10, 30}, up);
  grid.Mark({5, 5}, {5.5f, 5.5f}, tiny);
  // The strokes mirror each other, yet up owns one cell fewer, because the crossing at (10, 10)
  // already belongs to across.
  EXPECT_EQ(across.size(), 19u);
  EXPECT_EQ(up.size(), 18u);
  EXPECT_TRUE(tiny.empty());

  grid.Unmark(up);
  EXPECT_TRUE(grid.IsMarked({10, 10}));
  grid.Unmark(across);
  EXPECT_TRUE(grid.IsEmpty());
}

TEST(SnapGridTest, TheSearchFindsTheNearestStrokeAlongItsDirection) {
  SnapGrid grid({100, 100});
  SnapGrid::Cells cells;
  for (float y : {40, 50, 97}) grid.Mark({20, y}, {80, y}, cells);
  grid.Mark({10, 80}, {30, 60}, cells);

  // From y 29 the stroke at 40 is 11 away, one past the reach; from 42 it is found 2 behind.
  const struct {
    const char* what;
    Vec2 source, direction;
    int reach;
    std::optional<Vec2> found;
  } cases[] = {
      {"ahead", {50, 35}, {0, 3}, 10, Vec2(50, 40)},
      {"behind", {50, 42}, {0, 3}, 10, Vec2(50, 40)},
      {"the nearer of two", {50, 47}, {0, -1}, 10, Vec2(50, 50)},
      {"just out of reach", {50, 29}, {0, 1}, 10, {}},
      {"alongside", {50, 44}, {1, 0}, 10, {}},
      {"no direction", {50, 39}, {0, 0}, 10, {}},
      {"no reach", {50, 39}, {0, 1}, 1, {}},
      {"at the edge of the canvas", {50, 93}, {0, 1}, 10, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(grid.NearestInDirection(c.source, c.direction, c.reach), c.found) << c.what;
  // This stroke has x + y = 90, so the search crosses it near (19.5, 70.5), between whole cells.
  EXPECT_TRUE(grid.NearestInDirection({15, 66}, {1, 1}, 10)) << "slipped through a diagonal";
}

}  // namespace
}  // namespace tinsel
