#include "desktop/heap.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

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
constexpr std::uintptr_t kHugePage = 2 << 20;
/// About what a page takes as it opens and is saved, which the heap keeps for the next.
constexpr std::size_t kKeptFree = 40 << 20;

std::uintptr_t RoundDown(std::uintptr_t address, std::uintptr_t step) { return address / step * step; }
std::uintptr_t RoundUp(std::uintptr_t address, std::uintptr_t step) { return RoundDown(address + step - 1, step); }

/// The end of the last page in memory within the range, or its start when none is. `pages` has room for the range.
std::uintptr_t EndOfResident(std::uintptr_t from, std::uintptr_t to, std::vector<unsigned char>& pages) {
  const std::size_t page = getpagesize(), count = (to - from) / page;
  if (mincore(reinterpret_cast<void*>(from), count * page, pages.data()) != 0) return from;
  const auto resident = std::span(pages).first(count);
  const auto last = std::find_if(resident.rbegin(), resident.rend(), [](unsigned char bits) { return bits & 1; });
  return from + (resident.rend() - last) * page;
}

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

// The free block at the top of the heap holds whatever the busiest moment so far touched. Its pages go back to the
// system, but for enough to keep `kKeptFree` free in all; the holes further down, which glibc fills first, stay. So
// that no other thread takes from that block meanwhile, it is allocated while its pages are dropped.
void ReleaseSpareHeap() {
  const std::size_t page = getpagesize();
  std::vector<unsigned char> pages(kLargestBlockInHeap / page);  // Taken first, so that it moves no block.
  const struct mallinfo2 heap = mallinfo2();
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(sbrk(0)), top = end - heap.keepcost;
  const std::size_t freeBelow = heap.fordblks - heap.keepcost;
  const std::uintptr_t kept = RoundUp(top + page + (freeBelow < kKeptFree ? kKeptFree - freeBelow : 0), kHugePage);
  const std::uintptr_t within = std::min(end, top + kLargestBlockInHeap - kHugePage);
  if (kept + kHugePage >= within) return;
  const std::uintptr_t touched = EndOfResident(kept, within, pages);
  if (touched < kept + 2 * kHugePage) return;

  // It ends within the last page in memory, where the header of the block after it goes.
  void* const block = std::malloc(touched - page / 2 - top);
  if (reinterpret_cast<std::uintptr_t>(block) - 2 * sizeof(std::size_t) == top) {
    madvise(reinterpret_cast<void*>(kept), RoundDown(touched - page, kHugePage) - kept, MADV_DONTNEED);
  }
  std::free(block);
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
