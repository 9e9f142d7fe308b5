/*
 * Feeds a zigzag of finger positions into a path one at a time and checks that none is lost and
 * that older points stay put.
 */
#include "creator/freehand_path.h"

#include <gtest/gtest.h>

namespace tinsel {
namespace {

TEST(FreehandPathTest, ItPassesThroughEveryPointAndOnlyItsLastGapIsRedrawn) {
  std::vector<Vec2> fingers;
  for (int i = 0; i < 9; ++i) fingers.push_back({i * 20, i % 2 * 30});
  FreehandPath path(fingers[0]);
  for (int i = 1; i < 4; ++i) path.Add(fingers[i]);
  EXPECT_EQ(path.Points(), std::vector(fingers.begin(), fingers.begin() + 4));

  path.Add(fingers[4]);
  for (int i = 5; i < 9; ++i) {
    const std::vector<Vec2> before = path.Points();
    path.Add(fingers[i]);
    ASSERT_EQ(path.Points().size(), before.size() + 4);
    EXPECT_TRUE(std::equal(before.begin(), before.end() - 4, path.Points().begin())) << i;
  }
  // Finger i sits at index 4i - 3: finger 1 at 1, finger 8 at 29.
  for (int i = 1; i < 9; ++i) EXPECT_EQ(path.Points()[4 * i - 3], fingers[i]);
}

}  // namespace
}  // namespace tinsel
