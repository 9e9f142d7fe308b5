/*
 * Subscribes one callback, in the owner's name, to each of the events by which the user turns to
 * something else.
 */
#include "colouring_ui/interruptions.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/color_picker_view.h"
#include "screens/popup_view.h"

namespace tinsel {

void OnInterruption(const Component& owner, const std::function<void()>& close) {
  for (StaticEvent<>* event :
       {&DrawerMain::OnDrawingStarted, &DrawerMain::OnSingleFingerDragStarted, &DrawerMain::OnMultiFingerInputStarted,
        &DrawerMain::OnUndoDrawingAction, &BottomBarController::OnEraserEnabled, &PopupView::OnOpenPopup}) {
    event->Add(&owner, close);
  }
  // This event also reports that the picker has gone, which must not close anything.
  ColorPickerView::OnColorPickerShow.Add(&owner, [close](bool shown) {
    if (shown) close();
  });
}

}  // namespace tinsel
