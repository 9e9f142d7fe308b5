#include "canvas/canvas_background.h"
#include "canvas/canvas_size.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "canvas/fill_drawer.h"
#include "canvas/restoring_order.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "overlays/stamp_drawer.h"
#include "overlays/text_drawer.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

/// A rescaled layer of the old format sits one pixel too low.
constexpr Vec2 kRescaledLayerOffset{0, 1};

TexturePtr LoadCreatedMandala(const ColoringPageModel& page) {
  const bool saved = page.IsSavedDrawing();
  const std::string path = SaveLoad::GetOriginalFolderBasedOnColoringType(ColoringPageTypes::CleanCreatedMandala) +
                           (saved ? SaveLoad::RemoveTimestampFromFilename(page.Name) : page.Name) + ".png";
  Log::Info("{} {}", saved ? "Load: saved mandala Clean Name:" : "Load: saved mandala 2 Clean Name:", path);
  return SaveLoad::GetTextureFromDisk(path);
}

TexturePtr LoadLineArt(const ColoringPageModel& page, CurrentDrawingModel& drawing) {
  if (page.IsCreatedMandala()) return LoadCreatedMandala(page);
  const std::string path = SaveLoad::GetOriginalFolderBasedOnColoringType(page.ColoringPageType) + page.Name;
  Log::Info("TT2 Load: kleurplaat 2 full Name: {}", path);
  TexturePtr picture =
      SaveLoad::Instance()->GetTextureOfOriginalColoringPage(path, page.IsMysteryDrawing(), page.IsSavedDrawing());
  if (picture) drawing.ColoringPageSizeInt = picture->Size();
  return picture;
}

bool FitsInATexture(Vec2i size) { return PictureBytes(size.x, size.y, TextureFormat::RGB24).has_value(); }

/// Makes the layer the background, at the size at which it fits the picture. False when no texture can be that size.
bool ShowFillLayer(const TexturePtr& layer, Vec2i picture, bool isCreatedMandala) {
  const bool isNewFormat = isCreatedMandala || IsNewFormat(layer->Size(), picture);
  Log::Info("{}", isNewFormat ? "Load new format coloring" : "Load old format coloring");
  const Vec2i size = isNewFormat ? layer->Size() : CanvasSizeForOldFormat(layer->Size(), picture);
  if (!FitsInATexture(size)) return false;

  const bool rescale = size != layer->Size();
  if (rescale) layer->Resize(size.x, size.y);
  CanvasBackground::Instance()->SetBackgroundColoringPage(layer, rescale ? kRescaledLayerOffset : Vec2{0, 0}, true);
  return true;
}

template <class Record>
std::span<const Record> Listed(const std::optional<std::vector<Record>>& records) {
  return records ? std::span<const Record>(*records) : std::span<const Record>();
}

}  // namespace

void Coloring::loadKleurplaat(ColoringPagePtr page) { StartRoutine(LoadPage(std::move(page))); }

Routine Coloring::LoadPage(ColoringPagePtr page) {
  CurrentDrawing()->IsIncomplete = true;
  busyImportingColoringPage = true;
  co_await Frames{1};
  WindowManager::instance()->BlockAllUserInput(true);
  ZoomController::Instance()->ResetZoom();
  DrawerMain::Instance()->SetDrawingEnabled(false);

  CurrentDrawingModel& drawing = *CurrentDrawing();
  CanvasBackground& background = *CanvasBackground::Instance();
  if (!PlacePage(*page)) {
    Log::Info("Load: no kleurplaat texture..... break..");
    // The bars stay in use, and OK pictures the canvas.
    drawing.SetCurrentDrawingSize(background.DeviceMaxDrawingViewPortSize());
    busyImportingColoringPage = false;
    SetStarting(false);
    co_return;
  }

  if (page->IsSavedDrawing()) {
    SaveLoad::Instance()->LoadDrawingData(drawing);
    RestoreSavedStampsAndTexts();
  }
  EyeDropper::Instance()->InitialiseEyeDropper(drawing.DrawingSizeInt().x, drawing.DrawingSizeInt().y);
  ScanForFloodfill();
  if (page->IsMysteryDrawing()) PopupManager::Instance()->CloseAllPopups();

  background.SetVisibilityStampTextContainer(true);
  ZoomController::Instance()->SetMinZoomFactor(*background.cleanColoringPage);
  drawing.SaveDrawingCorners(*background.cleanColoringPage);

  drawing.IsIncomplete = false;
  busyImportingColoringPage = false;
  WindowManager::instance()->BlockAllUserInput(false);
  background.AnimateStartingNewColoringPage([this] { busyLoadingCanvasScreen = false; });
  background.ToBakeOrNotToBake();
  OnNewColoringPageFullyLoaded(page);
}

/// Loads the page's pictures and gives the canvas its size. False when one of them is missing or of no use.
bool Coloring::PlacePage(const ColoringPageModel& page) {
  CurrentDrawingModel& drawing = *CurrentDrawing();
  CanvasBackground& background = *CanvasBackground::Instance();

  const TexturePtr layer = page.IsSavedDrawing() ? SaveLoad::Instance()->LoadSavedColoringPage(drawing) : nullptr;
  if (page.IsSavedDrawing() && !layer) return false;
  background.SetVisibilityStampTextContainer(false);
  tempCleanColoringPage = LoadLineArt(page, drawing);
  if (!tempCleanColoringPage) return false;

  const Vec2i picture = tempCleanColoringPage->Size();
  if (layer && !ShowFillLayer(layer, picture, page.IsCreatedMandala())) return false;
  const Vec2i size =
      layer ? layer->Size()
            : CanvasSizeForNewWork(picture, !page.IsCreatedMandala(), background.DeviceMaxDrawingViewPortSize());
  if (!FitsInATexture(size)) return false;

  background.SetVisibilityCleanColoringPage(true);
  background.SetCleanColoringPageSprite(Sprite::Create(tempCleanColoringPage));
  drawing.SetCurrentDrawingSize(size);
  background.SetupCanvasSizesCurrentColoringPage(size);
  return true;
}

void Coloring::ScanForFloodfill() {
  if (!tempCleanColoringPage) return;
  boolReadingColor = MakeLineMask(tempCleanColoringPage->ReadPixels(), CurrentDrawing()->DrawingSizeInt());
  FillDrawer& fill = *FillDrawer::Instance();
  fill.ResetFillArrays();
  fill.initProcessColor();
  fill.ActivateDrawer();
  DrawerMain::Instance()->SetDrawingEnabled(true);
  WindowManager::instance()->ActivateDrawingToolButton("Fill", false);
}

void Coloring::RestoreSavedStampsAndTexts() {
  const CurrentDrawinSaveDataClass& saved = CurrentDrawing()->CurrentDrawinSaveData;
  AddStampsAndTextsToTheScene(Listed(saved.Texts), Listed(saved.Stamps));
}

void Coloring::AddStampsAndTextsToTheScene(std::span<const TextSaveObject> texts,
                                           std::span<const StampSaveObject> stamps) {
  for (const SavedStampOrText& record : InRestoringOrder(texts, stamps)) {
    try {
      if (const auto* stamp = std::get_if<const StampSaveObject*>(&record)) {
        stampDrawer->DrawFromObject(**stamp);
      } else {
        textDrawer->DrawFromObject(*std::get<const TextSaveObject*>(record));
      }
    } catch (const std::exception& error) {
      Log::Warning("Load: skipped a stamp or text: {}", error.what());
    }
  }
}

}  // namespace tinsel
