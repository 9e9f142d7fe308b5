#pragma once

#include <deque>
#include <memory>

#include "platform/core/geometry.h"

namespace tinsel {

/// The OpenGL textures that were given up last, kept for the next picture of their size. A software renderer takes
/// each from the heap as an aligned block, and glibc seldom finds a freed one fit for that again: making and dropping
/// a few dozen thumbnails would grow the process by hundreds of megabytes.
class SpareTextures {
 public:
  /// The one store, which lasts for as long as anybody holds it.
  static std::shared_ptr<SpareTextures> Shared();
  ~SpareTextures();

  /// 0 when there is none of that size.
  unsigned Take(Vec2i size);
  void Give(unsigned texture, Vec2i size);

 private:
  struct Spare {
    unsigned texture;
    Vec2i size;
  };

  void ShrinkTo(std::size_t mostTexels);

  std::deque<Spare> spares;
};

}  // namespace tinsel
