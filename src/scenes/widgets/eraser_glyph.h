#pragma once

#include "platform/ui/graphic.h"

namespace tinsel {

/// An eraser in the manner of the icon font, which has none.
class EraserGlyph : public Graphic {
 public:
  void Draw(Batch& batch, const DrawState& state) override;
};

}  // namespace tinsel
