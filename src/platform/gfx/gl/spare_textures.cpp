/*
 * Keeps given-up textures and hands one out again when exactly its size is asked for. `Give` adds
 * at the back and `ShrinkTo` deletes from the front, so the longest kept go first. A texture that
 * `Take` answers belongs to the caller and no longer counts towards the limit.
 */
#include "platform/gfx/gl/spare_textures.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace tinsel {
namespace {

// 3,145,728 texels, as many as three textures of 1024 by 1024.
constexpr std::size_t kMostTexels = 3 << 20;
constexpr std::size_t kFewestTexelsWorthKeeping = 256 * 256;

std::size_t TexelsOf(Vec2i size) { return std::size_t(size.x) * size.y; }

}  // namespace

std::shared_ptr<SpareTextures> SpareTextures::Shared() {
  // Not a `PerRun`: textures go at any point of a run's end, and this empties itself with the last of them.
  static std::weak_ptr<SpareTextures> current;
  auto shared = current.lock();
  if (!shared) current = shared = std::make_shared<SpareTextures>();
  return shared;
}

SpareTextures::~SpareTextures() { ShrinkTo(0); }

unsigned SpareTextures::Take(Vec2i size) {
  const auto found = std::ranges::find(spares, size, &Spare::size);
  if (found == spares.end()) return 0;
  const unsigned texture = found->texture;
  spares.erase(found);
  return texture;
}

void SpareTextures::Give(unsigned texture, Vec2i size) {
  if (TexelsOf(size) < kFewestTexelsWorthKeeping || TexelsOf(size) > kMostTexels) return glDeleteTextures(1, &texture);
  spares.push_back({texture, size});
  // The new texture is within the limit by itself, so the loop stops before reaching it.
  ShrinkTo(kMostTexels);
}

void SpareTextures::ShrinkTo(std::size_t mostTexels) {
  std::size_t texels = 0;
  for (const Spare& spare : spares) texels += TexelsOf(spare.size);
  for (; texels > mostTexels; spares.pop_front()) {
    texels -= TexelsOf(spares.front().size);
    glDeleteTextures(1, &spares.front().texture);
  }
}

}  // namespace tinsel
