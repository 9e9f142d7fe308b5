#include "colouring_ui/color_picker_view.h"

#include "colouring_ui/after_advert.h"
#include "colouring_ui/colours/specific_color_button.h"
#include "platform/ui/color_picker.h"
#include "screens/popup_controller.h"

namespace tinsel {

Routine ColorPickerView::SetColorInNextFrame(Color color) {
  co_await Frames{1};
  picker->SetCurrentColor(color);
}

void ColorPickerView::ApplyColor() {
  // The picker goes first, so that the advert of this moment does not stand over it.
  PopupController::Instance()->PUView->tryCloseCurrentlyOpenPopup();
  AfterAdvert(InterstitialMoments::ColorPickerClose, [this, color = picker->CurrentColor()] {
    if (*HandleColorPicked) (*HandleColorPicked)(color);
    SpecificColorButtonController::DeactivateAllSpecificButtons();
    OnColorPickedFromPicker();
  });
}

}  // namespace tinsel
