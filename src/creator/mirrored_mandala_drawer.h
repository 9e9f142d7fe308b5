#pragma once

#include "creator/freehand_mandala_drawer.h"

namespace tinsel {

/// A freehand line and its mirror image about the line from the centre through its start. Both halves draw the same
/// points, so they snap and split alike, and one undo takes back both.
class MirroredMandalaDrawer : public FreehandMandalaDrawer {
 public:
  MirroredMandalaDrawer() : FreehandMandalaDrawer("normalSymmetryLine") {}

  void DrawBegin(Vec2 touchPosition, int sortingOrder) override;

 private:
  void DrawStartLine() override;
  void Complete() override;

  Vec2 reflectionLine{0, 1};
};

}  // namespace tinsel
