/*
 * Announces a chosen palette or cell to its listeners, and makes a chosen cell's colour the
 * current one.
 */
#include "colouring_ui/colours/main_color_selector_controller.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/colours/specific_color_button.h"

namespace tinsel {

void MainColorSelectorController::Awake() {
  DrawerMain::Instance()->ChangeCurColor(startColor);
  // Clearing the page activates the selected cell once more; with no cell selected, nothing
  // happens.
  DrawerMain::OnClearColoringPage.Add(this, [] {
    if (const auto cell = SpecificColorButtonController::CurrentlyActiveButton()) {
      cell->ThisSpecificColorButtonActivated();
    }
  });
}

void MainColorSelectorController::PrimaryColorButtonClickHandler(const PrimaryColorModel& model,
                                                                 bool switchSpecificColorButtonToDefault) {
  // The current colour is not touched here, only the event is raised.
  OnChangePrimaryColor(model, switchSpecificColorButtonToDefault);
}

void MainColorSelectorController::SpecificColorClickHandler(const SpecificColorButtonModel& model) {
  // Listeners learn of the cell before the current colour changes.
  OnChangeSpecificColor(model);
  DrawerMain::Instance()->ChangeCurColor(model.MainColor);
}

}  // namespace tinsel
