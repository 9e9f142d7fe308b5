#pragma once

#include "creator/freehand_path.h"
#include "creator/master_mandala_drawer.h"

namespace tinsel {

/// Follows the finger with a smooth line whose two ends snap to earlier strokes. A long line is a row of strokes.
class FreehandMandalaDrawer : public MasterMandalaDrawer {
 public:
  explicit FreehandMandalaDrawer(std::string baseName = "FreeHandMandalaLine")
      : MasterMandalaDrawer(std::move(baseName)) {}

  void DrawMove(Vec2 touchPosition) override;

 protected:
  void DrawStartLine() override;
  bool Follow(Vec2 point) override;
  void Complete() override;

  /// How many of the points go into the snap grid: not those near a free end, which would snap to them.
  int MarkedCount() const;

 private:
  bool Accepts(Vec2 point) const;

  FreehandPath path;
  /// Where a long line is split, the two strokes must meet, so neither is snapped there.
  bool endsAtSplit = false;
};

}  // namespace tinsel
