#pragma once

#include "scenes/node.h"
#include "scenes/theme.h"

namespace tinsel {

/// A horizontal `Slider` with the parts "Track", "Fill" and "Handle". It is as wide as it is given room.
Node SliderBar(Node parent, std::string_view name, float min = 0, float max = 1, Color color = theme::kBerry);

/// A column with a colour field, sliders for hue and opacity, and a preview. Its part "Field" has the `ColorPicker`.
Node ColorPickerPanel(Node parent, std::string_view name);

}  // namespace tinsel
