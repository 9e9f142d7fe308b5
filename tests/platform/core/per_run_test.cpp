/*
 * Checks that PerRun values, though static and changed during a run, start afresh after
 * ResetPerRunState.
 */
#include "platform/core/per_run.h"

#include <gtest/gtest.h>

namespace tinsel {
namespace {

TEST(PerRun, StartsEveryRunFromItsInitialValue) {
  static PerRun<int> count{7};
  static PerRun<std::string> name;
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(*count, 7);
    EXPECT_TRUE(name->empty());
    count = 8;
    name = "used";
    ResetPerRunState();
  }
}

}  // namespace
}  // namespace tinsel
