#pragma once

#include "platform/core/bitmap.h"

namespace tinsel {

class ColoringpageFader {
 public:
  /// A copy without its outer two pixels, in which the steps of slanting lines are softened by faint white.
  static Bitmap AddLightBlur(const Bitmap& lineArt);
};

}  // namespace tinsel
