#pragma once

#include "platform/core/geometry.h"

namespace tinsel {

/// A stamp as it was when it was selected.
struct StampUndoStackObject {
  Vec2 position{0, 0};
  Vec2 containerSize{0, 0};
  Vec2 flipXY{1, 1};
  float prevRotationZ = 0;
  int sortOrder = 0;

  bool operator==(const StampUndoStackObject&) const = default;
};

}  // namespace tinsel
