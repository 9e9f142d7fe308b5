#pragma once

#include <functional>

#include "platform/ui/graphic.h"

namespace tinsel {

class Canvas;

struct CanvasWalk {
  float pixelsPerWorldUnit = 1;
  /// Whether to pass over whole objects that lie well outside their clip rectangle.
  bool skipsClipped = true;
  std::function<void(Graphic&, const DrawState&)> visit;

  /// Visits the enabled graphics that belong to `canvas`, in drawing order.
  void Over(const Canvas& canvas) const;
};

}  // namespace tinsel
