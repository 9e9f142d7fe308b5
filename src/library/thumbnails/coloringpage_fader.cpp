/*
 * Softens line art by laying faint white beside the steps of slanting lines, reading only the
 * source while it writes a separate copy.
 */
#include "library/thumbnails/coloringpage_fader.h"

namespace tinsel {

Bitmap ColoringpageFader::AddLightBlur(const Bitmap& lineArt) {
  constexpr int kMargin = 2;
  constexpr Color32 kHaze{255, 255, 255, 100};
  const auto isSolid = [&](int x, int y) { return lineArt.At(x, y).a > kHaze.a; };

  Bitmap blurred = Bitmap::Filled(lineArt.width, lineArt.height, TextureFormat::RGBA32);
  for (int y = kMargin; y < lineArt.height - kMargin; ++y) {
    for (int x = kMargin; x < lineArt.width - kMargin; ++x) {
      if (lineArt.At(x, y).a == 0) continue;
      blurred.Set(x, y, lineArt.At(x, y));
      for (const int side : {x - 1, x + 1}) {
        // With solid pixels at (5,5) and (6,6), the haze goes to (6,5) and (5,6), the two corners
        // of the step.
        const bool isStep = isSolid(side, y - 1) || isSolid(side, y + 1);
        if (isStep && blurred.At(side, y).a < kHaze.a) blurred.Set(side, y, kHaze);
      }
    }
  }
  return blurred;
}

}  // namespace tinsel
