#pragma once

#include <functional>

#include "platform/core/color.h"
#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Lets the user mix a colour.
class ColorPickerView : public Component {
 public:
  using OnColorPickerByColorPicker = std::function<void(Color)>;

  /// Is given the colour that the user applies.
  static inline PerRun<OnColorPickerByColorPicker> HandleColorPicked;

  void SetColor(Color /*col*/) {}
};

}  // namespace tinsel
