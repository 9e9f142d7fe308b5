#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "platform/core/fine_coverage.h"
#include "platform/core/ref.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/layers.h"

namespace tinsel {

class LineRenderer;

/// The picture of a design's finished strokes, as its page is saved. It is kept and brought up to date by laying in
/// only the strokes that it lacks, a few at a time, so that neither a save nor any one frame waits for the whole
/// design. What it keeps is the fine coverage that the strokes are drawn into, so a picture brought up to date in steps
/// is the very picture of all of them drawn at once. When a stroke that it holds is undone or changes, it starts again.
///
/// The strokes are given in the order in which they are laid over each other, each on the layer that `draw` takes;
/// those that are not to be drawn are moved off it while it draws.
class DesignPicture {
 public:
  /// Draws what is on the layer of `strokes` over the coverage, which it starts anew at another size: `bands` bands
  /// of rows from the row `from` on, or all that are left. Answers the row after the last that it drew.
  using Draw = std::function<int(LayerMask strokes, FineCoverage& coverage, int from, int bands)>;

  /// How much one call lays in: no more than so many strokes over each band of rows at once, and so many bands.
  struct Pace {
    std::size_t strokes;
    int bands;
  };
  static constexpr Pace kAtOnce{std::numeric_limits<std::size_t>::max(), std::numeric_limits<int>::max()};

  /// Lays in, oldest first, what the picture lacks of the strokes that are shown but the newest `unlaid`, which an
  /// undo may still take back. Answers whether it holds all of those now.
  bool LayIn(std::span<const Ref<LineRenderer>> strokes, std::size_t unlaid, Pace pace, const Draw& draw);
  /// A new texture of the strokes that are shown, once all are laid in.
  TexturePtr Update(std::span<const Ref<LineRenderer>> strokes, const Draw& draw);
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
  /// Draws `laying` over the rows from `layingRows` on.
  void Lay(const std::vector<Drawn>& shown, int bands, const Draw& draw);

  FineCoverage coverage;
  std::vector<Drawn> drawn;   ///< In every row of `coverage`, in the order in which they were laid.
  std::vector<Drawn> laying;  ///< The strokes after those, in the rows below `layingRows`.
  int layingRows = 0;
};

}  // namespace tinsel
