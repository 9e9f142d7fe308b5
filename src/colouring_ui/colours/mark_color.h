#pragma once

#include "platform/core/color.h"

namespace tinsel {

/// A mark that stands out on a pale colour: a darker shade of its hue.
inline Color DarkMarkFor(Color color) {
  const Hsv hsv = color.ToHsv();
  return Color::From(hsv.s >= 0.1f ? Hsv{hsv.h, 0.6f, 0.7f} : Hsv{hsv.h, 0.1f, 0.5f});
}

inline Color CellMarkFor(Color color) {
  return 0.3f * color.r + 0.58f * color.g + 0.12f * color.b > 0.75f ? DarkMarkFor(color) : kWhite;
}

inline Color SwatchMarkFor(Color color) {
  const Hsv hsv = color.ToHsv();
  return hsv.s < 0.5f && hsv.v > 0.75f ? DarkMarkFor(color) : kWhite;
}

}  // namespace tinsel
