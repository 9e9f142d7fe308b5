#pragma once

#include <functional>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

class ColorPicker;

/// Hands the colour that the user mixed to whoever opened the popup.
class ColorPickerView : public Component {
 public:
  using OnColorPickerByColorPicker = std::function<void(Color)>;

  /// Is given the colour that the user applies.
  static inline PerRun<OnColorPickerByColorPicker> HandleColorPicked;
  static inline StaticEvent<> OnColorPickedFromPicker;
  static inline StaticEvent<bool> OnColorPickerShow;

  Ref<ColorPicker> picker;

  /// Takes effect in the next frame.
  void SetColor(Color col) { StartRoutine(SetColorInNextFrame(col)); }
  void ApplyColor();

 private:
  Routine SetColorInNextFrame(Color color);
};

}  // namespace tinsel
