#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/fine_coverage.h"
#include "platform/core/ref.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/layers.h"

namespace tinsel {

class LineRenderer;

/// The picture of a design's finished strokes, as its page is saved. It is kept and brought up to date by drawing only
/// the strokes that it lacks, so that the cost of a save does not grow with the design. What it keeps is the fine
/// coverage that the strokes are drawn into, so a picture brought up to date in steps is the very picture of all of
/// them drawn at once. When a stroke that it holds is undone or changes, all are drawn again at the next save.
///
/// The strokes are given in the order in which they are laid over each other, each on the layer that `draw` takes;
/// those that are not to be drawn are moved off it while it draws.
class DesignPicture {
 public:
  /// Draws what is on the layer of `strokes` over the coverage, which it starts anew at another size.
  using Draw = std::function<void(LayerMask strokes, FineCoverage& coverage)>;

  /// A new texture of the strokes that are shown.
  TexturePtr Update(std::span<const Ref<LineRenderer>> strokes, const Draw& draw);
  /// Lays in the strokes that the picture lacks, but for the newest `unlaid`, which an undo may still take back.
  /// Does nothing unless the picture holds only strokes that are shown as they were.
  void CatchUp(std::span<const Ref<LineRenderer>> strokes, std::size_t unlaid, const Draw& draw);
  /// Forgets the strokes.
  void Clear();

 private:
  struct Drawn {
    Ref<LineRenderer> line;
    std::uint64_t fingerprint;
    bool operator==(const Drawn&) const = default;
  };

  static std::vector<Drawn> Shown(std::span<const Ref<LineRenderer>> strokes);
  bool HoldsOnly(const std::vector<Drawn>& shown) const;
  /// Draws those of `shown` from the first that it lacks up to `end`.
  void Add(std::vector<Drawn> shown, std::size_t end, const Draw& draw);

  FineCoverage coverage;
  std::vector<Drawn> drawn;  ///< In `coverage`, in the order in which they were laid.
};

}  // namespace tinsel
