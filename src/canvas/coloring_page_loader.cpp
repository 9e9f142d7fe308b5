#include "canvas/canvas_background.h"
#include "canvas/canvas_size.h"
#include "canvas/coloring.h"
#include "canvas/composite_recovery.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "canvas/fill_drawer.h"
#include "canvas/restoring_order.h"
#include "finishing/picture_frame_view.h"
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

/// What there is to show of a page, some of it perhaps made again from the work's composite.
struct PagePictures {
  TexturePtr fillLayer;
  TexturePtr lineArt;
  /// It was made from the composite, at the canvas's size.
  bool isLineArtOfCanvas = false;
  /// The fill layer was made from the composite, and holds its stamps and texts, and perhaps its effects.
  bool hasOverlaysInFillLayer = false;
  bool hasEffectsInFillLayer = false;
  /// Some picture of the work could not be read.
  bool isDamaged = false;
};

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

/// The canvas on which a saved layer of that size fits the picture.
Vec2i CanvasForLayer(Vec2i layer, Vec2i picture, bool keepsItsSize) {
  return keepsItsSize || IsNewFormat(layer, picture) ? layer : CanvasSizeForOldFormat(layer, picture);
}

/// Reads from the work's composite what the fill layer or the page picture lacks.
void Recover(PagePictures& pictures, const CurrentDrawingModel& drawing, bool isCreatedMandala) {
  const std::optional<Bitmap> composite = SaveLoad::LoadSavedComposite(drawing);
  if (!composite) return;
  if (!pictures.lineArt) {
    const auto layer =
        pictures.fillLayer ? std::optional(pictures.fillLayer->ReadPixels(TextureFormat::RGB24)) : std::nullopt;
    pictures.lineArt =
        Texture::Create(LineArtOfComposite(*composite, layer ? &*layer : nullptr, PictureFrameView::kStyleMargins));
    pictures.isLineArtOfCanvas = true;
  }
  if (pictures.fillLayer) return;
  const Vec2i canvas = CanvasForLayer({composite->width, composite->height}, pictures.lineArt->Size(),
                                      isCreatedMandala || pictures.isLineArtOfCanvas);
  if (!FitsInATexture(canvas)) return;
  const LineMask lines = MakeLineMask(pictures.lineArt->ReadPixels(), canvas);
  if (auto colours = ColoursOfComposite(*composite, lines, canvas, PictureFrameView::kStyleMargins)) {
    pictures.fillLayer = Texture::Create(std::move(colours->fillLayer));
    pictures.hasOverlaysInFillLayer = true;
    pictures.hasEffectsInFillLayer = colours->isFinished;
  }
}

/// The pictures of the page; for saved work, whatever of them can be had.
PagePictures ReadPictures(const ColoringPageModel& page, CurrentDrawingModel& drawing) {
  PagePictures pictures{.lineArt = LoadLineArt(page, drawing)};
  if (!page.IsSavedDrawing()) return pictures;
  pictures.fillLayer = SaveLoad::LoadSavedColoringPage(drawing);
  if (pictures.fillLayer && pictures.lineArt) {
    const Vec2i canvas = CanvasForLayer(pictures.fillLayer->Size(), pictures.lineArt->Size(), page.IsCreatedMandala());
    if (FitsInATexture(canvas)) return pictures;
    pictures.fillLayer = nullptr;
  }
  pictures.isDamaged = true;
  Recover(pictures, drawing, page.IsCreatedMandala());
  return pictures;
}

/// Colours made from the composite hold its stamps and texts, and once finished its effects, which must not come twice.
void LeaveOverlaysInPicture(CurrentDrawinSaveDataClass& record, bool withEffects) {
  record.Stamps.reset();
  record.Texts.reset();
  if (withEffects) record.CurrentPostProcessData = nullptr;
}

/// Makes the layer the background, at the size at which it fits the picture.
void ShowFillLayer(const TexturePtr& layer, Vec2i picture, bool keepsItsSize) {
  const bool isNewFormat = keepsItsSize || IsNewFormat(layer->Size(), picture);
  Log::Info("{}", isNewFormat ? "Load new format coloring" : "Load old format coloring");
  const Vec2i size = CanvasForLayer(layer->Size(), picture, keepsItsSize);

  const bool rescale = size != layer->Size();
  if (rescale) layer->Resize(size.x, size.y);
  CanvasBackground::Instance()->SetBackgroundColoringPage(layer, rescale ? kRescaledLayerOffset : Vec2{0, 0}, true);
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
  const PagePictures pictures = ReadPictures(*page, drawing);
  if (!PlacePage(*page, pictures)) {
    Log::Info("Load: no kleurplaat texture..... break..");
    busyImportingColoringPage = false;
    StartBlankSheetInstead();
    TellOfDamage(page, true);
    co_return;
  }

  bool isDamaged = pictures.isDamaged;
  if (page->IsSavedDrawing()) {
    isDamaged |= !SaveLoad::LoadDrawingData(drawing);
    if (pictures.hasOverlaysInFillLayer) {
      LeaveOverlaysInPicture(drawing.CurrentDrawinSaveData, pictures.hasEffectsInFillLayer);
    }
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
  if (isDamaged) TellOfDamage(page, !pictures.fillLayer);
}

/// Shows the page's pictures and gives the canvas its size. False when there is no line art, or no texture so large.
bool Coloring::PlacePage(const ColoringPageModel& page, const PagePictures& pictures) {
  CurrentDrawingModel& drawing = *CurrentDrawing();
  CanvasBackground& background = *CanvasBackground::Instance();
  background.SetVisibilityStampTextContainer(false);
  tempCleanColoringPage = pictures.lineArt;
  if (!tempCleanColoringPage) return false;

  const Vec2i picture = tempCleanColoringPage->Size();
  const TexturePtr& layer = pictures.fillLayer;
  if (layer) ShowFillLayer(layer, picture, page.IsCreatedMandala() || pictures.isLineArtOfCanvas);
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
