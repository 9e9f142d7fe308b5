#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Renderer;

/// Keeps the picture of a crowd of renderers, such as the thousands of finished lines of a mandala, so that a frame in
/// which they stay as they are, or others join them, draws one quad for them all. While their parent moves, as in a
/// pinch, a rougher picture moves with it.
class CrowdCache {
 public:
  /// The longest run of renderers that have fingerprints, share a parent and sort together; none unless it is worth
  /// keeping.
  static std::span<Renderer* const> FindCrowd(std::span<Renderer* const> renderers);

  /// At rest, gives the same picture as drawing each of them.
  void Draw(std::span<Renderer* const> crowd, Batch& batch);

  /// The last picture was a rough one, and the crowd has since come to rest.
  bool WantsRedrawing() const { return isRough && !IsMoving(); }

 private:
  bool IsMoving() const;
  /// Whether the picture, moved by `shift`, still fills `view` and is fine enough.
  bool StillServes(const Affine& shift, const Rect& view) const;

  TexturePtr picture;
  bool isRough = false;
  Rect paintedView;
  Affine paintedPlace, lastPlace;  // Of the parent: in the picture, and in the last frame.
  std::optional<float> lastMoved;
  std::vector<std::uint64_t> fingerprints;  // Of those in the picture.
};

}  // namespace tinsel
