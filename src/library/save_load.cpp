#include "library/save_load.h"

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "engagement/analytics_handler.h"
#include "finishing/post_process_manager.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/saving/page_pictures.h"
#include "library/saving/save_job.h"
#include "library/saving/share_copies.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"
#include "screens/popup_manager.h"
#include "screens/popup_screen.h"
#include "screens/window_manager.h"

// When the drawing is saved. How, is in saving/save_job.cpp.

namespace tinsel {
namespace {

constexpr char kPictureSetAsideTerm[] = "Notification_PictureSetAside";
constexpr char kWorkFileSetAsideTerm[] = "Notification_WorkFileSetAside";

/// The works that could not be written when the user was last told so at a quit.
PerRun<std::map<std::string, WorkFiles::FailedWrite>> failedWhenToldAtQuit;

std::string_view NameOf(SaveLoad::SaveMode mode) {
  return mode == SaveLoad::SaveMode::Normal ? "Normal" : "PostProcessing";
}

}  // namespace

bool SaveLoad::DrawingNeedsSaving() {
  const CurrentDrawingModel* drawing = Coloring::CurrentDrawing().get();
  if (!drawing || !drawing->ColoringPage || drawing->IsIncomplete) return false;
  const DrawerMain& drawer = *DrawerMain::Instance();
  // A page that shows nothing of the user's is no work, however it came to be so: not after an eraser's touch, nor
  // once all was undone or deleted, nor when the effects screen forces its save. A reopened work that shows nothing
  // keeps the files that it has.
  if (!drawer.HoldsUsersWork()) return false;
  return drawer.BoolSaveNecessary() ||
         drawing->ColoringPage->ColoringPageType == ColoringPageTypes::CleanCreatedMandala;
}

void SaveLoad::DropWorkOfThisVisit() {
  const auto& drawing = Coloring::CurrentDrawing();
  // Once dropped the work is on the disk no longer, until the next save.
  if (!drawing || !drawing->IsWorkOfThisVisit || !std::exchange(drawing->SavedSinceOpened, false)) return;
  InitColoringpageIndex& catalogue = *InitColoringpageIndex::instance();
  // The drawing holds a model of its own, which is not the gallery's.
  const ColoringPagePtr entry = catalogue.GetColoringPageByName(drawing->ColoringPage->Name);
  catalogue.DeleteSavedDrawingFromGallery(entry ? entry : drawing->ColoringPage,
                                          "the visit that made it leaves nothing of it to keep");
}

void SaveLoad::DropWorkOfThisVisitIfItShowsNothing() {
  const auto& drawing = Coloring::CurrentDrawing();
  if (!drawing || !drawing->IsWorkOfThisVisit || DrawerMain::Instance()->HoldsUsersWork()) return;
  // A save behind the wait panel pictures the canvas as it was.
  if (Instance()->BusySaving()) return;
  DropWorkOfThisVisit();
}

void SaveLoad::Awake() {
  CreateWorkFolders();
  WindowManager::OnBeforeScreenChange.Add(this, &SaveLoad::OnBeforeScreenChange);
  // What the user chose to keep is written then, and not once a promotion or an advert on the way has closed.
  WindowManager::OnLeavingCanvas.Add(this, [this] { SaveTotalDrawing(SaveMode::Normal, true, true); });
  // Once the canvas is left it is cleared, and shows nothing of the work that was saved.
  DrawerMain::OnDrawingSettled.Add(this, [] {
    if (WindowManager::instance()->ActiveScreen() == ScreenType::canvas) DropWorkOfThisVisitIfItShowsNothing();
  });
  // A picture may be set aside at the start, under the privacy question, or while tiles are made.
  WindowManager::OnAfterScreenChange.Add(this, [](ScreenType, ScreenType to) {
    if (to == ScreenType::index) TellOfSetAsidePictures();
  });
  // A save sets a file aside with the rest of its batch, on the writer's thread.
  WorkFiles::OnFilesSetAside.Add(this, [] { TellOfSetAsidePictures(); });
  SetTouchesDelayThumbnails(true);
}

void SaveLoad::OnBeforeScreenChange(ScreenType from, ScreenType to) {
  if (to == ScreenType::canvas) FinishWaitingSave();
  if (from == ScreenType::canvas && to != ScreenType::PostProcessing) {
    Log::Info("999: from saveload 1");
    SaveTotalDrawing(SaveMode::Normal, true, true);
  } else if (from == ScreenType::PostProcessing && to == ScreenType::index) {
    Log::Info("999: from saveload 2");
    PostProcessManager::Instance()->SavePostProcessFinalDrawing(false);
  }
  StopBatchedDownloads();
  SetTouchesDelayThumbnails(to != ScreenType::canvas && to != ScreenType::MandalCreator);
}

// No frame follows a pause or a quit, so whatever is to be saved goes to the writer within these calls.

void SaveLoad::OnApplicationPause(bool paused) {
  if (!paused) return DeleteShareCopies();
  FinishWaitingSave();
  // Also under a full-screen advert: the pause may be the last that the app hears, and the capture does not look at
  // the screen.
  if (!DrawerMain::Instance()->BoolCanvasClear()) SaveWhatIsOpen();
  WorkFiles::RetryFailedWrites();
}

void SaveLoad::OnApplicationQuit() {
  FinishWaitingSave();
  SaveWhatIsOpen();
  WorkFiles::RetryFailedWrites();
}

bool SaveLoad::MayQuit() {
  const Ref<SaveLoad> saveLoad = Existing();
  if (!saveLoad) return true;
  saveLoad->FinishWaitingSave();
  saveLoad->SaveWhatIsOpen();
  WorkFiles::RetryFailedWrites();
  DataFolder::WaitForWrites();
  // A quit would lose what is in memory only. The user hears of it before, once for each failed save.
  const std::map<std::string, WorkFiles::FailedWrite> failed = WorkFiles::FailedWrites();
  if (failed.empty() || std::exchange(*failedWhenToldAtQuit, failed) == failed) return true;
  const bool isOutOfSpace = std::ranges::any_of(failed, [](const auto& work) { return work.second.isOutOfSpace; });
  PopupManager::Instance()->ShowNotificationBasedOnTerm(SaveFailedTerm(isOutOfSpace));
  return false;
}

void SaveLoad::SaveWhatIsOpen() {
  const ScreenType screen = WindowManager::instance()->ActiveScreen();
  if (screen == ScreenType::PostProcessing) PostProcessManager::Instance()->SavePostProcessFinalDrawing(false);
  if (screen == ScreenType::canvas) SaveTotalDrawing(SaveMode::Normal, true, false);
}

void SaveLoad::SaveTotalDrawing(SaveMode saveMode, bool updateFromSavingCamera,
                                bool showSavingOverlayDuringSavingProcess) {
  if (saveMode != SaveMode::Normal && saveMode != SaveMode::PostProcessing) throw std::out_of_range("saveMode");
  if (BusySaving()) return;
  if (!DrawingNeedsSaving()) {
    Log::Info("SaveLoad: Saving users work NOT NEEDED saveMode: {}", NameOf(saveMode));
    return DropWorkOfThisVisitIfItShowsNothing();
  }

  Log::Info("999: SaveLoad: Saving users work with saveMode: {}", NameOf(saveMode));
  if (showSavingOverlayDuringSavingProcess) PopupManager::Instance()->ShowWait(true);
  request = {updateFromSavingCamera, showSavingOverlayDuringSavingProcess, Coloring::CurrentDrawing()};
  if (showSavingOverlayDuringSavingProcess) {
    StartRoutine(SaveInNextFrame());
  } else {
    FinishWaitingSave();
  }
}

void SaveLoad::TellOfSetAsidePictures(std::string_view instead) {
  if (instead.empty() && PopupScreen::IsAnyOpen()) return;
  // One at a time: what is not told now is told the next time.
  std::string_view term = instead;
  if (TakeSetAsidePictures()) {
    term = kPictureSetAsideTerm;
  } else if (WorkFiles::TakeSetAsideFiles()) {
    term = kWorkFileSetAsideTerm;
  }
  if (!term.empty()) PopupManager::Instance()->ShowNotificationBasedOnTerm(term);
}

Routine SaveLoad::SaveInNextFrame() {
  co_await Frames{1};
  FinishWaitingSave();
}

void SaveLoad::FinishWaitingSave() {
  if (!request || !request->drawing) return;
  // Taken out, so that a listener which finds its way back here does not start the same save again.
  const std::shared_ptr<CurrentDrawingModel> drawing = std::move(request->drawing);

  const bool isSaved = RunSaveJob(*this, drawing, request->captures);
  if (std::exchange(request, std::nullopt)->showsWaitPanel) PopupManager::Instance()->ShowWait(false);
  if (!isSaved) return;
  // A file of the work that did not read may have been set aside.
  TellOfSetAsidePictures();

  const ColoringPageModel& page = *drawing->ColoringPage;
  OnColoringSaved(drawing->FullPathFilename, page.ColoringPageType, page.Thumbnail());
  drawing->ScreenshotFullColoring = nullptr;
  AnalyticsHandler::FinishedPaintingColoringPage();
}

}  // namespace tinsel
