/*
 * Takes the user out of the creator and keeps or deletes the design on the way. The colouring
 * button and the popup's yes wait until the picture holds every stroke, then call `SaveDesign`; a
 * pause or quit saves at once, because no later frame is certain. They share `unfinishedDesign`,
 * the name of the page already kept, so that a later save goes over the same page. Deleting by
 * that name has to come before the screen changes, since leaving the creator clears it.
 */
#include "canvas/area_counter.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "creator/mandala_creator.h"
#include "foundation/kellix_io.h"
#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/save_job.h"
#include "library/saving/work_names.h"
#include "platform/core/log.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

InitColoringpageIndex& Library() { return *InitColoringpageIndex::instance(); }

CategoryModel& OwnDesigns() { return *Library().GetCategoryByType(ColoringPageCategoryType::OwnDesign); }

std::string DesignFolder() {
  return SaveLoad::GetOriginalFolderBasedOnColoringType(ColoringPageTypes::CleanLoadedMandala);
}

}  // namespace

/// Leaves the wait panel up when it answers a page.
ColoringPagePtr MandalaCreator::SaveDesign() {
  SaveLoad& saving = *SaveLoad::Instance();
  const ColoringPagePtr page = unfinishedDesign.empty() ? saving.SaveCreatedMandala()
                                                        : saving.SaveCreatedMandala(DesignFolder() + unfinishedDesign);
  // The save flag is cleared only past this point, so after a failure the design still counts as
  // unsaved and the next pause tries again.
  if (!page) {
    PopupManager::Instance()->ShowWait(false);
    PopupManager::Instance()->ShowNotificationBasedOnTerm(SaveFailedTerm(saving.IsDesignOutOfSpace()));
    return nullptr;
  }
  DrawerMain::Instance()->SetBoolSaveNecessary(false);
  AreaCounter::AddCreatedMandala(page->Name);
  OwnDesigns().SetPreferredVisibility(true);
  // Its grid is built again, with the new page, when it is next opened.
  Library().RemoveThumbnailsOfCategory(&OwnDesigns());
  return page;
}

void MandalaCreator::KeepUnfinishedDesign() {
  if (WindowManager::instance()->ActiveScreen() != ScreenType::MandalCreator) return;
  // Comes first, since a design undone to nothing may have a page from an earlier pause.
  DropUnfinishedDesignIfItShowsNothing();
  // A quit right after a pause finds nothing new to save and stops here.
  if (!isMandalaAvailableForColoring || !DrawerMain::Instance()->BoolSaveNecessary()) return;
  if (const ColoringPagePtr page = SaveDesign()) {
    unfinishedDesign = page->Name;
    PopupManager::Instance()->ShowWait(false);
  }
}

void MandalaCreator::DropUnfinishedDesign() {
  if (unfinishedDesign.empty()) return;
  // It was kept without asking, for the user's sake, so it goes altogether.
  const std::string name = std::exchange(unfinishedDesign, {});
  Log::Notice("SaveLoad: the design {} is deleted: the visit that made it leaves nothing of it to keep", name);
  KellixIO::Delete(DesignFolder() + name + KellixIO::FILE_EXTENSION_PNG);
  KellixIO::Delete(CacheFileOf(name + kThumbnailSuffix));
  // Loaded again only once the files are gone, so that the index does not keep a page without a
  // file.
  Library().LoadOwnCreatedMandalasIntoIndex();
}

void MandalaCreator::DropUnfinishedDesignIfItShowsNothing() {
  if (DrawerMain::Instance()->BoolCanvasClear()) DropUnfinishedDesign();
}

void MandalaCreator::BtnCreateMandalaColoringPage() {
  // A second press would replace the waiting function and begin the wait anew.
  if (waitingExit) return;
  ZoomController::Instance()->ResetZoom();
  OwnDesigns().SetPreferredVisibility(true);
  PopupManager::Instance()->CloseAllPopups();
  // Tested this late, so the zoom is reset and the popups are closed even when there is nothing to
  // save.
  if (!isMandalaAvailableForColoring) return;
  OnceDesignIsLaidIn([this] {
    const ColoringPagePtr page = SaveDesign();
    if (!page) return;
    OwnDesigns().SetColoringPageAsThumbnail(page);
    Coloring::Instance()->StartNormalColoring(page, true, false);
  });
}

void MandalaCreator::handleHomeButtonWhenCreating() {
  if (waitingExit) return;
  if (!DrawerMain::Instance()->BoolCanvasClear()) {
    return PopupManager::Instance()->OpenPopup(PopupType::SaveMandalaGoingHome);
  }
  DropUnfinishedDesignIfItShowsNothing();
  WindowManager::instance()->SwitchToPage(ScreenType::index);
}

void MandalaCreator::handleYesButtonOnSavePopup() {
  PopupManager::Instance()->CloseAllPopups();
  // The popup closes in any case; an answer given while a way out is waiting does no more.
  if (waitingExit) return;
  OnceDesignIsLaidIn([this] {
    if (!SaveDesign()) return;
    Library().SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType::OwnDesign);
    WindowManager::instance()->SwitchToPage(ScreenType::index);
    // Comes last, so that the panel stays up through the switch.
    PopupManager::Instance()->ShowWait(false);
  });
}

void MandalaCreator::handleNoButtonOnSavePopup() {
  PopupManager::Instance()->CloseAllPopups();
  DropUnfinishedDesign();
  WindowManager::instance()->SwitchToPage(ScreenType::index);
}

}  // namespace tinsel
