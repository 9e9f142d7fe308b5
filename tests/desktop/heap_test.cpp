#include "desktop/heap.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/gl_context.h"
#include "platform/core/bitmap.h"

namespace tinsel {
namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return double(resident) * getpagesize() / (1 << 20);
}

TEST(HeapTest, ARestGivesBackWhatABusyMomentTookAboveTheHolesThatAreKept) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizer keeps a heap of its own";
#endif
  GlContext::EnsureHeadless();  // Which prepares the heap as the app has it.
  // Holes of a picture each, which small blocks keep apart, and a busy moment above them.
  std::vector<Bytes> small, holes, busy;
  for (int i = 0; i < 12; ++i) {
    holes.emplace_back(4 << 20, 1);
    small.emplace_back(4096, 2);
  }
  for (int i = 0; i < 4; ++i) busy.emplace_back(6 << 20, 3);
  holes.clear();
  busy.clear();

  const double before = ResidentMegabytes();
  ReleaseSpareHeap();
  EXPECT_LT(ResidentMegabytes(), before - 16);
  for (const Bytes& block : small) EXPECT_EQ(std::count(block.begin(), block.end(), 2), 4096);
  const Bytes again(24 << 20, 4);
  EXPECT_EQ(std::count(again.begin(), again.end(), 4), 24 << 20);
}

}  // namespace
}  // namespace tinsel
