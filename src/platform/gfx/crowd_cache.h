#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Renderer;

/// Keeps the picture of a crowd of renderers, such as the thousands of finished lines of a mandala, so that a frame in
/// which they stay as they are, or others join them, draws one quad for them all.
class CrowdCache {
 public:
  /// The longest run of renderers that have fingerprints and sort together; none unless it is worth keeping.
  static std::span<Renderer* const> FindCrowd(std::span<Renderer* const> renderers);

  /// Gives the same picture as drawing each of them.
  void Draw(std::span<Renderer* const> crowd, Batch& batch);

 private:
  TexturePtr picture;
  Rect view;
  std::vector<std::uint64_t> fingerprints;  // Of those in the picture.
};

}  // namespace tinsel
