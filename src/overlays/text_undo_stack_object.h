#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/text/font.h"
#include "platform/text/text_style.h"

namespace tinsel {

/// A text as it was when it was selected.
struct TextUndoStackObject {
  Vec2 position{0, 0};
  Vec2 containerSize{0, 0};
  float prevRotationZ = 0;
  Color prevColor;
  Font font;
  TextStyle fontStyle = TextStyle::Normal;
  std::string text;
  bool isNonLatin = false;
  int sortingOrder = 0;

  bool operator==(const TextUndoStackObject&) const = default;
};

}  // namespace tinsel
