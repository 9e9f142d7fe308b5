#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

class Label;

/// Makes its object's slider follow a vertical scroll view.
class SetSliderFromScrollRect : public Component {
 public:
  /// Positions at or beyond the bottom are ignored.
  void SetValue(Vec2 ScrollRectPosition);
};

/// Shows a slider's value as a number.
class SliderToText : public Component {
 public:
  Ref<Label> textComponent;

  void SetText(float text);
};

}  // namespace tinsel
