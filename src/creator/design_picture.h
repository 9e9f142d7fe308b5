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

/// The picture of a design's finished strokes, as its page is saved. It is kept and brought up to date by drawing only
/// the strokes that it lacks, so that the cost of a save does not grow with the design. When a stroke that it holds is
/// undone or changes, all are drawn again at the next save.
///
/// The strokes are given in the order in which they are laid over each other, each on the layer that `capture` takes;
/// those that are not to be drawn are moved off it while it draws.
class DesignPicture {
 public:
  /// Draws what is on the layer of `strokes`, at the size of the picture.
  using Capture = std::function<TexturePtr(LayerMask strokes)>;

  /// A new texture of the strokes that are shown.
  TexturePtr Update(std::span<const Ref<LineRenderer>> strokes, const Capture& capture);
  /// Lays in the strokes that the picture lacks, but for the newest `unlaid`, which an undo may still take back.
  /// Does nothing unless the picture holds only strokes that are shown as they were.
  void CatchUp(std::span<const Ref<LineRenderer>> strokes, std::size_t unlaid, const Capture& capture);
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

  static std::vector<Drawn> Shown(std::span<const Ref<LineRenderer>> strokes);
  bool HoldsOnly(const std::vector<Drawn>& shown) const;
  /// Draws those of `shown` from the first that it lacks up to `end`.
  void Add(std::vector<Drawn> shown, std::size_t end, const Capture& capture);

  Bitmap pixels;
  std::vector<Drawn> drawn;  ///< In `pixels`, in the order in which they were laid.
};

}  // namespace tinsel
