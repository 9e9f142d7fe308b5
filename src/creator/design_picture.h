#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/ref.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/layers.h"

namespace tinsel {

class LineRenderer;

/// The picture of a design's finished strokes, as its page is saved. It is kept from one picture to the next, so that
/// the next draws only the strokes that are new since: the cost of a save does not grow with the design. When a stroke
/// that it holds is undone or changes, all are drawn again.
class DesignPicture {
 public:
  /// Draws what is on the layer of `strokes` at the size of the picture.
  using Capture = std::function<TexturePtr(LayerMask strokes)>;

  /// A new texture of `strokes` that are shown, over each other in this order. Each is on the layer that `capture`
  /// takes; those that the last picture holds are moved off it while the new ones are drawn.
  TexturePtr Update(std::span<const Ref<LineRenderer>> strokes, const Capture& capture);
  /// Forgets the strokes.
  void Clear();

  /// One picture laid over another of its size and format, as if both had been drawn into one.
  static void Lay(const Bitmap& over, Bitmap& under);

 private:
  struct Drawn {
    Ref<LineRenderer> line;
    std::uint64_t fingerprint;
    bool operator==(const Drawn&) const = default;
  };

  Bitmap pixels;
  std::vector<Drawn> drawn;  ///< In `pixels`, in the order in which they were laid.
};

}  // namespace tinsel
