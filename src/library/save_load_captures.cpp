/*
 * Turns the live canvas into pictures and a finished design into a page of the library. Each
 * capture poses the canvas, has savingCamera draw it at canvasSize and then gives the user's view
 * back. GetScreenshotSavingCamera leaves its pictures in the drawing, where a save reads them,
 * while RemakeComposite and RemakeTile take them out again for their own files. SaveCreatedMandala
 * writes the line art to disk first and only then looks up or adds its page. A null page from it
 * means failure, and isDesignOutOfSpace tells whether a full disk was the reason.
 */
#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "creator/mandala_creator.h"
#include "finishing/picture_frame_view.h"
#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/saving_camera_control.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "library/saving/work_names.h"
#include "library/thumbnails/thumbnail_cache.h"
#include "library/thumbnails/thumbnail_loader.h"
#include "overlays/stamp_manager.h"
#include "overlays/text_manager.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/storage/data_folder.h"
#include "screens/camera_control.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

/// Holds the canvas at rest and at zoom 1 for as long as it lives, and then gives the user's view back.
class CanvasPose {
 public:
  CanvasPose() {
    SavingCameraControl::OnBeforeCapture();
    CanvasBackground::Instance()->SetLineMagnification(1);
    // The user's zoom must be noted before SetZoom changes it, or the destructor would restore 1
    // instead.
    ZoomController::Instance()->RegisterCurrentZoomStatus();
    ZoomController::Instance()->SetZoom(1);
  }
  CanvasPose(const CanvasPose&) = delete;
  ~CanvasPose() {
    // An exception that leaves a destructor ends the program, so the whole restore runs under the
    // guard.
    Errors::Guard([] {
      Show({.lineArt = true, .stampsAndTexts = true});
      ZoomController::Instance()->RestorePreviousZoomStatus();
      CanvasBackground::Instance()->handleZoomChange();
    });
  }

  // Both parts default to hidden, so a caller names only what it wants to see: Show({}) hides line
  // art, stamps and texts alike.
  struct Parts {
    bool lineArt = false;
    bool stampsAndTexts = false;
  };
  // Sets both parts on each call, so a later call replaces an earlier one and nothing carries over
  // between two captures of the same pose.
  static void Show(Parts parts) {
    CanvasBackground::Instance()->SetVisibilityCleanColoringPage(parts.lineArt);
    CanvasBackground::Instance()->SetVisibilityStampTextContainer(parts.stampsAndTexts);
  }
};

/// Keeps what is on the canvas but no part of the drawing out of sight for as long as it lives.
class HiddenAids {
 public:
  HiddenAids() {
    PictureFrameView::SetVisibility(false);
    MandalaCreator::Instance()->ShowHelperLines(false);
    // Edit mode is ended for good: the destructor does not bring it back, neither for stamps nor
    // for texts.
    StampManager::Instance()->DeactivateStampEditMode(false, true);
    TextManager::Instance()->DeactivateTextEditMode(false, true);
  }
  HiddenAids(const HiddenAids&) = delete;
  ~HiddenAids() {
    Errors::Guard([] {
      // What comes back depends on the screen that is active now, not on what was visible before.
      // On any other screen the frame and the helper lines stay hidden.
      const ScreenType screen = WindowManager::instance()->ActiveScreen();
      if (screen == ScreenType::PostProcessing) PictureFrameView::SetVisibility(true);
      if (screen == ScreenType::MandalCreator) MandalaCreator::Instance()->ShowHelperLines(true);
    });
  }
};

}  // namespace

// Takes the size from the drawing that is open now. A capture that skipped this would use the size
// left by an earlier drawing.
void SaveLoad::SetCanvasSizeAndRectangles() { canvasSize = Coloring::CurrentDrawing()->DrawingSizeInt(); }

void SaveLoad::GetScreenshotSavingCamera(CurrentDrawingModel& drawing, SaveMode, bool screenshotCleanImage,
                                         bool screenshotFullImage) {
  SetCanvasSizeAndRectangles();
  // Declared before the pose and so destroyed after it: the view is restored first, and the frame
  // or helper lines come back last.
  const HiddenAids hidden;
  const CanvasPose pose;
  if (screenshotCleanImage) {
    // With line art, stamps and texts hidden, the capture holds the colouring alone, which is what
    // a save keeps as the fill layer.
    pose.Show({});
    drawing.ScreenshotCleanColoring = savingCamera->Capture(canvasSize, TextureFormat::RGB24);
    // Point filtering takes single pixels, so sampling this picture does not blend neighbouring
    // colours.
    drawing.ScreenshotCleanColoring->SetFilter(FilterMode::Point);
  }
  if (screenshotFullImage) {
    // A drawing without a page counts as not blank, so its line art is shown. Only a clear page is
    // captured without it.
    const bool isBlankSheet = drawing.ColoringPage && drawing.ColoringPage->IsClearColoringPage();
    pose.Show({.lineArt = !isBlankSheet, .stampsAndTexts = true});
    drawing.ScreenshotFullColoring = savingCamera->Capture(canvasSize, TextureFormat::RGB24);
  }
}

Bitmap SaveLoad::CaptureStampsAndTexts() {
  SetCanvasSizeAndRectangles();
  const HiddenAids hidden;
  const CanvasPose pose;
  pose.Show({.stampsAndTexts = true});
  const LayerMask overlays = Layers::MaskOf(CameraControl::LayerName(CameraControl::Layer::Stamp));
  // Only the stamp layer is drawn, and RGBA32 keeps an alpha channel, which the RGB24 captures of
  // the whole canvas lack. The bitmap that is returned outlives the temporary texture.
  return savingCamera->Capture(canvasSize, TextureFormat::RGBA32, overlays)->ReadPixels(TextureFormat::RGBA32);
}

// The drawing must have a page, since its path names the file.
void SaveLoad::RemakeComposite(CurrentDrawingModel& drawing) {
  GetScreenshotSavingCamera(drawing, SaveMode::Normal, false, true);
  // The exchange leaves the drawing without a full picture, so the next save captures a new one
  // instead of reusing this one.
  WorkFiles::WriteComposite(PathOf(*drawing.ColoringPage),
                            std::exchange(drawing.ScreenshotFullColoring, nullptr)->ReadPixels(TextureFormat::RGB24));
  // The cached thumbnail shows the former composite, so it is dropped and the next tile is made
  // from the new one.
  ForgetSavedThumbnail(drawing.ColoringPage);
}

void SaveLoad::RemakeTile(CurrentDrawingModel& drawing) {
  const std::string path = PathOf(*drawing.ColoringPage);
  // Works that have a picture are left alone, before any capture is made.
  if (!WorkFiles::HasNoPicture(path)) return;
  GetScreenshotSavingCamera(drawing, SaveMode::Normal, false, true);
  // Taken out of the drawing, because making the thumbnail shrinks this very texture in place.
  SaveImageAsThumbnail(std::exchange(drawing.ScreenshotFullColoring, nullptr), InitColoringpageIndex::ThumbnailSize(),
                       ThumbnailNameOf(*drawing.ColoringPage), false, WorkFiles::TileFailureReport(path));
  // ForgetSavedThumbnail would be wrong here, as it deletes the cache file that was just
  // submitted.
  ShowTilesAgain(drawing.ColoringPage);
}

bool SaveLoad::PersistColoringPageToTexture(Texture& targetTexture, bool includeStampsandTexts) {
  if (targetTexture.Size() != canvasSize) return false;
  SetCanvasSizeAndRectangles();
  const CanvasPose pose;
  // The line art is left out in either case; the flag decides only about stamps and texts.
  pose.Show({.stampsAndTexts = includeStampsandTexts});
  // The capture uses the target's own format, and the swap changes the picture inside the caller's
  // texture, so references to that texture stay valid.
  targetTexture.SwapPicture(*savingCamera->Capture(canvasSize, targetTexture.Format()));
  return true;
}

ColoringPagePtr SaveLoad::SaveCreatedMandala() {
  PopupManager::Instance()->ShowWait(true);
  std::string name;
  try {
    name = NewMandalaName(IsMandalaNameTaken);
  } catch (const std::runtime_error& error) {
    Log::Notice("SaveLoad: the design is not saved: {}", error.what());
    // Cleared here too, because this return comes before the overload that resets it, and an
    // earlier full disk would otherwise still be reported.
    isDesignOutOfSpace = false;
    return nullptr;
  }
  return SaveCreatedMandala(FolderOf(ColoringPageTypes::CleanLoadedMandala) + name);
}

// Each call reads the size and restores the zoom itself, so calls for different bands need no
// set-up between them. The result is what DrawSmoothly reports.
int SaveLoad::DrawCreatedMandala(LayerMask strokes, FineCoverage& design, int from, int bands) {
  SetCanvasSizeAndRectangles();
  // Zoomed out for the capture, and then back to the user's view: a pause saves too, after which the user goes on.
  ZoomController& zoom = *ZoomController::Instance();
  zoom.RegisterCurrentZoomStatus();
  zoom.SetZoom(ZoomController::MinZoomFactor());
  const int drawn = savingCamera->DrawSmoothly(canvasSize, strokes, design, from, bands);
  zoom.RestorePreviousZoomStatus();
  return drawn;
}

ColoringPagePtr SaveLoad::SaveCreatedMandala(const std::string& naam) {
  const TexturePtr lineArt = MandalaCreator::Instance()->PictureOfDesign();
  lineArt->SetFilter(FilterMode::Point);
  isDesignOutOfSpace = false;
  FileBatch batch;
  KellixIO::ExportTextureToImageFormat(batch, lineArt->ReadPixels(), naam, KellixIO::ImageEncoding::PNG);
  // The outcome is needed at once: a design whose file could not be written must not enter the
  // library.
  if (const auto failure = DataFolder::Apply(std::move(batch))) {
    Log::Warning("SaveLoad: cannot write the design {}: {}", naam, failure->message);
    isDesignOutOfSpace = failure->isOutOfSpace;
    return nullptr;
  }

  InitColoringpageIndex& library = *InitColoringpageIndex::instance();
  // A design that is saved again keeps its page.
  const CategoryModel* designs = library.GetCategoryByType(ColoringPageCategoryType::OwnDesign);
  // The lookup is limited to the user's own designs, so a page of the same name in another
  // category is not taken for this one.
  ColoringPagePtr page = library.GetColoringPageByName(KellixIO::RemovePathFromFilePath(naam), designs);
  if (!page) page = library.AddCreatedMandalaToIndex(naam);
  // The file is already on disk at this point, and isDesignOutOfSpace stays false.
  if (!page) return nullptr;
  // This has to follow the export, since the thumbnail is made by shrinking lineArt itself; done
  // earlier, the PNG would have thumbnail size.
  lineArt->SetFilter(FilterMode::Bilinear);
  // Held, as every page's thumbnail, only while it may show.
  ThumbnailLoader::Instance()->Deliver(
      page, Sprite::Create(SaveImageAsThumbnail(lineArt, InitColoringpageIndex::ThumbnailSize(),
                                                page->Name + kThumbnailSuffix, false)));
  page->SetReleaseTime(Time::Now());
  return page;
}

}  // namespace tinsel
