#include "desktop/heap.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tinsel {
namespace {

/// The most that glibc allows.
constexpr int kLargestBlockInHeap = 32 << 20;
/// Addresses only: what is never written to takes no memory.
constexpr int kRoomAhead = 256 << 20;
constexpr std::size_t kMoreThanIsFreeAtLaunch = 4 << 20;

}  // namespace

// The first touch of fresh memory costs more than any work that we do on a pixel. So freed pictures stay in the heap
// for the next one, whichever thread freed them, and the heap grows by huge pages. All of this is only advice.
void PrepareHeap() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestBlockInHeap);
  mallopt(M_TOP_PAD, kRoomAhead);

  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(sbrk(0)) / getpagesize() * getpagesize();
  void* volatile makesItGrow = std::malloc(kMoreThanIsFreeAtLaunch);
  madvise(reinterpret_cast<void*>(start), reinterpret_cast<std::uintptr_t>(sbrk(0)) - start, MADV_HUGEPAGE);
  std::free(makesItGrow);
}

}  // namespace tinsel

/// Stands in for the C library's, from which a software renderer takes its textures. Before 2.38 glibc looks only for
/// room to spare, and so passes over the very block that a texture of the same size has left: the heap would creep up.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
  void* found = std::malloc(size);
  if (reinterpret_cast<std::uintptr_t>(found) % alignment != 0) {
    std::free(found);
    found = memalign(alignment, size);
  }
  if (!found) return ENOMEM;
  *block = found;
  return 0;
}
