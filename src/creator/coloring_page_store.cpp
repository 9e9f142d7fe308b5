/*
 * Leads the way on from a finished design to the popup that offers a page, and the way home to the
 * creator's own handler.
 */
#include "creator/coloring_page_store.h"

#include "creator/mandala_creator.h"
#include "screens/popup_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {

void ColoringPageStore::TryCreateColoringPageFromMandala() {
  ZoomController::Instance()->ZoomOut();
  PopupManager::Instance()->ShowMakeColoringPageFromMandala(true);
}

void ColoringPageStore::TrySaveCreatedMandala() {
  ZoomController::Instance()->ZoomOut();
  MandalaCreator::Instance()->handleHomeButtonWhenCreating();
}

}  // namespace tinsel
