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
#include "library/catalogue/own_work.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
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
  /// The line art as the canvas shows it, where that differs: without the lines under stamps and texts that the fill
  /// layer holds.
  TexturePtr shownLineArt;
  /// It was made from the composite, at the canvas's size.
  bool isLineArtOfCanvas = false;
  /// The fill layer was made from the composite, and holds its stamps and texts, and perhaps its effects.
  bool isFillLayerOfComposite = false;
  bool hasEffectsInFillLayer = false;
  /// Stamps and texts that the record lost, which only the composite showed, are in the fill layer.
  bool hasLostOverlaysInFillLayer = false;
  /// Some picture of the work could not be read.
  bool isDamaged = false;

  /// The canvas can't keep such a picture as the user made it, so the work stays as it is and what is drawn now is
  /// saved beside it.
  bool SavesBeside() const { return hasEffectsInFillLayer || hasLostOverlaysInFillLayer; }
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

/// The canvas leaves out the lines under what `cover` marks, which lies over them in the picture.
void HideLinesUnder(PagePictures& pictures, const CoverMask& cover, Vec2i canvas) {
  if (!CoversAny(cover)) return;
  pictures.shownLineArt = Texture::Create(LinesOutside(pictures.lineArt->ReadPixels(), cover, canvas));
}

/// Reads from the work's composite what the fill layer or the page picture lacks. Without the record, what the
/// colours hold of its stamps and texts stays in them.
void Recover(PagePictures& pictures, const CurrentDrawingModel& drawing, bool isCreatedMandala, bool hasRecord) {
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
  auto colours = ColoursOfComposite(*composite, lines, canvas, PictureFrameView::kStyleMargins);
  if (!colours) return;
  if (!hasRecord) {
    pictures.hasLostOverlaysInFillLayer = true;
    HideLinesUnder(pictures, Widened(CoverOfLines(colours->fillLayer, lines), canvas, 1), canvas);
  }
  pictures.fillLayer = Texture::Create(std::move(colours->fillLayer));
  pictures.isFillLayerOfComposite = true;
  pictures.hasEffectsInFillLayer = colours->isFinished;
}

/// For a work that lost its record: the stamps and texts that its composite still shows join the fill layer.
void AddLostOverlays(PagePictures& pictures, const CurrentDrawingModel& drawing, Vec2i canvas) {
  const std::optional<Bitmap> composite = SaveLoad::LoadSavedComposite(drawing);
  if (!composite || pictures.fillLayer->Size() != canvas) return;
  const Bitmap lineArt = pictures.lineArt->ReadPixels();
  const auto colours =
      ColoursOfComposite(*composite, MakeLineMask(lineArt, canvas), canvas, PictureFrameView::kStyleMargins);
  if (!colours) return;
  const Bitmap fillLayer = pictures.fillLayer->ReadPixels(TextureFormat::RGB24);
  // The soft edges of a stamp or a text over a line look like the line itself.
  const CoverMask cover = Widened(CoverOfOverlays(colours->fillLayer, fillLayer, &lineArt), canvas, 1);
  if (!CoversAny(cover)) return;
  pictures.fillLayer = Texture::Create(Overlaid(fillLayer, colours->fillLayer, cover));
  pictures.hasLostOverlaysInFillLayer = true;
  pictures.hasEffectsInFillLayer = colours->isFinished;
  HideLinesUnder(pictures, cover, canvas);
}

/// The pictures of the page; for saved work, whatever of them can be had.
PagePictures ReadPictures(const ColoringPageModel& page, CurrentDrawingModel& drawing, bool hasRecord) {
  PagePictures pictures{.lineArt = LoadLineArt(page, drawing)};
  if (!page.IsSavedDrawing()) return pictures;
  pictures.fillLayer = SaveLoad::LoadSavedColoringPage(drawing);
  if (pictures.fillLayer && pictures.lineArt) {
    const Vec2i canvas = CanvasForLayer(pictures.fillLayer->Size(), pictures.lineArt->Size(), page.IsCreatedMandala());
    if (FitsInATexture(canvas)) {
      if (!hasRecord) AddLostOverlays(pictures, drawing, canvas);
      return pictures;
    }
    pictures.fillLayer = nullptr;
  }
  pictures.isDamaged = true;
  Recover(pictures, drawing, page.IsCreatedMandala(), hasRecord);
  return pictures;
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
  const bool hasRecord = !page->IsSavedDrawing() || SaveLoad::LoadDrawingData(drawing);
  const PagePictures pictures = ReadPictures(*page, drawing, hasRecord);
  if (!PlacePage(*page, pictures)) {
    Log::Info("Load: no kleurplaat texture..... break..");
    busyImportingColoringPage = false;
    StartBlankSheetInstead();
    TellOfDamage(page, true);
    co_return;
  }

  // Effects that are in the colours must not come a second time.
  if (pictures.hasEffectsInFillLayer) drawing.CurrentDrawinSaveData.CurrentPostProcessData = nullptr;
  RestoreSavedStampsAndTexts();
  if (pictures.isFillLayerOfComposite) {
    ClearUnderStampsAndTexts(pictures.fillLayer,
                             MakeLineMask(tempCleanColoringPage->ReadPixels(), drawing.DrawingSizeInt()),
                             pictures.hasEffectsInFillLayer);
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
  const bool isOutOfReach = page->IsSavedDrawing() && WorkFiles::MustSaveBeside(PathOf(*page));
  if (pictures.isDamaged || !hasRecord || isOutOfReach) TellOfDamage(page, !pictures.fillLayer);
  if (pictures.SavesBeside() || isOutOfReach) drawing.ColoringPage = PageBeside(*page);
  // Only a canvas that shows all of the work may take the place of what is left of its composite. One that shows the
  // page with the stamps and texts of a work whose pictures are gone shows what opens of it, which its tiles show too.
  // A work of which something can't be read now is left as it is.
  const bool isAllThatIsLeft = pictures.isDamaged && !pictures.fillLayer;
  if (page->IsSavedDrawing() && hasRecord && !isOutOfReach && (!pictures.isDamaged || isAllThatIsLeft)) {
    StartRoutine(MendCompositeAtRest(CurrentDrawing(), isAllThatIsLeft));
  }
}

Routine Coloring::MendCompositeAtRest(std::shared_ptr<CurrentDrawingModel> drawing, bool isAllThatIsLeft) {
  while (BusyLoadingColoringPage()) co_await Frames{1};
  const bool isAsSaved = drawing == CurrentDrawing() && !DrawerMain::Instance()->BoolSaveNecessary() &&
                         WindowManager::instance()->ActiveScreen() == ScreenType::canvas;
  if (!isAsSaved) co_return;
  if (isAllThatIsLeft) {
    SaveLoad::Instance()->RemakeTile(*drawing);
  } else if (!SaveLoad::LoadSavedComposite(*drawing)) {
    SaveLoad::Instance()->RemakeComposite(*drawing);
  }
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
  background.SetCleanColoringPageSprite(
      Sprite::Create(pictures.shownLineArt ? pictures.shownLineArt : tempCleanColoringPage));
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

void Coloring::ClearUnderStampsAndTexts(const TexturePtr& fillLayer, const LineMask& lines, bool wasFramed) {
  // The soft edge of a stamp reaches a little beyond its picture. A finished picture was shrunk into its frame, so
  // its stamps lie a little apart from where they are drawn now.
  const int misfit = wasFramed ? 3 : 1;
  const Bitmap overlays = SaveLoad::Instance()->CaptureStampsAndTexts();
  const Vec2i canvas = fillLayer->Size();
  CoverMask cover(std::size_t(canvas.x) * canvas.y);
  for (std::size_t pixel = 0; pixel < cover.size() && 4 * pixel < overlays.pixels.size(); ++pixel) {
    cover[pixel] = overlays.pixels[4 * pixel + 3] > 0;
  }
  if (!CoversAny(cover)) return;
  Bitmap colours = fillLayer->ReadPixels(TextureFormat::RGB24);
  PaintUnderCover(colours, Widened(std::move(cover), canvas, misfit), lines);
  fillLayer->SetPixels(std::move(colours));
}

ColoringPagePtr Coloring::PageBeside(const ColoringPageModel& work) {
  const InitColoringpageIndex& catalogue = *InitColoringpageIndex::instance();
  if (work.IsClearColoringPage()) return catalogue.CreateNewClearEmptyColoringSheet();
  const ColoringPageTypes type = work.IsMysteryDrawing()   ? ColoringPageTypes::CleanMysteryPage
                                 : work.IsCreatedMandala() ? ColoringPageTypes::CleanLoadedMandala
                                                           : ColoringPageTypes::CleanColoringPage;
  const ColoringPagePtr page = PageOfWork(catalogue, work);
  return std::make_shared<ColoringPageModel>(WithoutSaveStamp(work.Name), page ? page->Category : work.Category, type);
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
