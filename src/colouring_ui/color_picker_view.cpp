#include "colouring_ui/color_picker_view.h"

#include "platform/ui/color_picker.h"

namespace tinsel {

Routine ColorPickerView::SetColorInNextFrame(Color color) {
  co_await Frames{1};
  if (picker) picker->SetCurrentColor(color);
}

}  // namespace tinsel
