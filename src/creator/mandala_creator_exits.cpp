#include "canvas/area_counter.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "creator/mandala_creator.h"
#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

InitColoringpageIndex& Library() { return *InitColoringpageIndex::instance(); }

CategoryModel& OwnDesigns() { return *Library().GetCategoryByType(ColoringPageCategoryType::OwnDesign); }

}  // namespace

/// Leaves the wait panel up when it answers a page.
ColoringPagePtr MandalaCreator::SaveDesign() {
  const ColoringPagePtr page = SaveLoad::Instance()->SaveCreatedMandala();
  if (!page) {
    PopupManager::Instance()->ShowWait(false);
    PopupManager::Instance()->ShowNotificationBasedOnTerm("Notification_SaveFailed");
    return nullptr;
  }
  DrawerMain::Instance()->SetBoolSaveNecessary(false);
  AreaCounter::AddCreatedMandala(page->Name);
  OwnDesigns().SetPreferredVisibility(true);
  // Its grid is built again, with the new page, when it is next opened.
  Library().RemoveThumbnailsOfCategory(&OwnDesigns());
  return page;
}

void MandalaCreator::BtnCreateMandalaColoringPage() {
  ZoomController::Instance()->ResetZoom();
  OwnDesigns().SetPreferredVisibility(true);
  PopupManager::Instance()->CloseAllPopups();
  const ColoringPagePtr page = isMandalaAvailableForColoring ? SaveDesign() : nullptr;
  if (!page) return;
  OwnDesigns().SetColoringPageAsThumbnail(page);
  Coloring::Instance()->StartNormalColoring(page, true, false);
}

void MandalaCreator::handleHomeButtonWhenCreating() {
  if (DrawerMain::Instance()->BoolCanvasClear()) return WindowManager::instance()->SwitchToPage(ScreenType::index);
  PopupManager::Instance()->OpenPopup(PopupType::SaveMandalaGoingHome);
}

void MandalaCreator::handleYesButtonOnSavePopup() {
  PopupManager::Instance()->CloseAllPopups();
  if (!SaveDesign()) return;
  Library().SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType::OwnDesign);
  WindowManager::instance()->SwitchToPage(ScreenType::index);
  PopupManager::Instance()->ShowWait(false);
}

void MandalaCreator::OnApplicationQuit() {
  if (WindowManager::instance()->ActiveScreen() != ScreenType::MandalCreator) return;
  if (isMandalaAvailableForColoring && DrawerMain::Instance()->BoolSaveNecessary()) SaveDesign();
}

void MandalaCreator::handleNoButtonOnSavePopup() {
  PopupManager::Instance()->CloseAllPopups();
  WindowManager::instance()->SwitchToPage(ScreenType::index);
}

}  // namespace tinsel
