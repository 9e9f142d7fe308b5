#include "library/saving/save_job.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "library/saving/work_names.h"
#include "overlays/stamp_object.h"
#include "overlays/text_object.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/gfx/texture.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

/// Hears how the files of one save ended, and acts on the first failure.
class FailureReport {
 public:
  explicit FailureReport(std::weak_ptr<CurrentDrawingModel> drawing) : drawing(std::move(drawing)) {}

  void operator()(const std::optional<WriteFailure>& failure) const {
    if (failure) Fail(failure->isOutOfSpace);
  }

  void Fail(bool isOutOfSpace) const {
    if (std::exchange(*hasFailed, true)) return;
    if (IsStillOpen()) DrawerMain::Instance()->SetBoolSaveNecessary(true);
    PopupManager::Instance()->ShowNotificationBasedOnTerm(SaveFailedTerm(isOutOfSpace));
  }

 private:
  /// Once the canvas is left it is cleared or holds another drawing, and that must not be saved over this work.
  bool IsStillOpen() const {
    const ScreenType screen = WindowManager::instance()->ActiveScreen();
    return (screen == ScreenType::canvas || screen == ScreenType::PostProcessing) &&
           drawing.lock() == Coloring::CurrentDrawing();
  }

  std::weak_ptr<CurrentDrawingModel> drawing;
  std::shared_ptr<bool> hasFailed = std::make_shared<bool>(false);
};

WorkSnapshot TakeSnapshot(SaveLoad& saveLoad, CurrentDrawingModel& drawing, bool capture) {
  const bool needsFillLayer = capture || !drawing.ScreenshotCleanColoring;
  const bool needsComposite = capture || !drawing.ScreenshotFullColoring;
  if (needsFillLayer || needsComposite) {
    saveLoad.GetScreenshotSavingCamera(drawing, SaveLoad::SaveMode::Normal, needsFillLayer, needsComposite);
  }
  SaveStampsAndTexts(drawing);
  return {drawing.ScreenshotCleanColoring->ReadPixels(TextureFormat::RGB24),
          drawing.ScreenshotFullColoring->ReadPixels(drawing.ScreenshotFullColoring->Format()),
          drawing.CurrentDrawinSaveData};
}

void Refresh(ColoringPageModel& work) {
  work.SetThumbnail(nullptr);
  work.MoveToTopOfPage();
  work.SetReleaseTime(Time::Now());
}

void ShowInGallery(const ColoringPagePtr& page, const TexturePtr& thumbnail) {
  const auto catalogue = InitColoringpageIndex::instance();
  ColoringPagePtr entry = catalogue->AddSavedColoringPageToIndex(PathOf(*page));
  Log::Info("{}", entry ? "999: first time save thumb" : "999: second+ time save thumb");
  // A drawing that began as a fresh page holds a model of its own, which is not the gallery's.
  if (!entry) entry = catalogue->GetColoringPageByName(page->Name);
  if (!entry) entry = page;

  Refresh(*page);
  if (entry != page) Refresh(*entry);
  catalogue->SetSavedColoringPageAsThumbnail(entry, thumbnail);
}

/// Puts the tile of the work up, with its thumbnail cached: for once its files are in place, since My work shows what
/// is on the disk. A thumbnail that could not be made is made when the tile is next shown.
std::function<void()> TileOf(SaveLoad& saveLoad, CurrentDrawingModel& drawing) {
  TexturePtr thumbnail;
  auto cache = std::make_shared<FileBatch>();
  Errors::Guard([&] { std::tie(thumbnail, *cache) = saveLoad.MakeThumbnail(drawing); });
  return [page = drawing.ColoringPage, thumbnail, cache] {
    Errors::Guard([&] { KellixIO::Submit(std::move(*cache), WorkFiles::TileFailureReport(PathOf(*page))); });
    Errors::Guard([&] { ShowInGallery(page, thumbnail); });
  };
}

}  // namespace

const char* SaveFailedTerm(bool isOutOfSpace) {
  return isOutOfSpace ? "Notification_SaveFailed" : "Notification_SaveFailedWrite";
}

bool RunSaveJob(SaveLoad& saveLoad, const std::shared_ptr<CurrentDrawingModel>& drawing, bool capture) {
  const FailureReport report(drawing);
  const ColoringPagePtr page = drawing->ColoringPage;
  try {
    WorkSnapshot snapshot = TakeSnapshot(saveLoad, *drawing, capture);
    if (!page->IsSavedDrawing()) drawing->IsWorkOfThisVisit = true;
    try {
      SetSavingAndPageTypeSettings(*page, IsWorkNameTaken);
    } catch (const std::runtime_error& error) {
      // The disk fails, and is told as such: nothing is written.
      Log::Notice("SaveLoad: a new work of {} is not saved: {}", page->Name, error.what());
      report.Fail(/*isOutOfSpace=*/false);
      return false;
    }
    drawing->FullPathFilename = PathOf(*page);
    WorkFiles::Write(drawing->FullPathFilename, std::move(snapshot), report, TileOf(saveLoad, *drawing));
    DrawerMain::Instance()->MarkSaved();
  } catch (const std::exception& error) {
    Errors::Report(error.what());
    Errors::Guard([&] { report.Fail(/*isOutOfSpace=*/false); });
    return false;
  }

  Errors::Guard(WorkFiles::RetryFailedWrites);
  return true;
}

void SaveStampsAndTexts(CurrentDrawingModel& drawing) {
  std::vector<StampSaveObject> stamps;
  std::vector<TextSaveObject> texts;
  int order = 0;
  for (const Transform* child : CanvasBackground::Instance()->textAndStampContainer->Children()) {
    const SceneObject& object = child->Object();
    if (!object.ActiveSelf()) continue;  // Deleted, and kept for undo.
    if (const auto* stamp = object.Get<StampObject>()) stamps.push_back(stamp->ToSaveObject(order++));
    if (const auto* text = object.Get<TextObject>()) texts.push_back(text->ToSaveObject(order++));
  }
  drawing.CurrentDrawinSaveData.Stamps = std::move(stamps);
  drawing.CurrentDrawinSaveData.Texts = std::move(texts);
}

}  // namespace tinsel
