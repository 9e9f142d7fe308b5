#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "finishing/effects/real_time_lut_helper.h"
#include "finishing/effects/vignette_helper.h"
#include "finishing/final_rendered_image.h"
#include "finishing/picture_frame_view.h"
#include "finishing/post_process_manager.h"
#include "finishing/post_process_preview_manager.h"
#include "finishing/post_process_view.h"
#include "foundation/vantors_debug.h"
#include "library/save_load.h"
#include "platform/core/errors.h"
#include "screens/camera_control.h"

namespace tinsel {
namespace {

using Layer = CameraControl::Layer;

/// For as long as it lives, the LUT camera sees `picture` in its frame in place of the preview, and does not filter it
/// a second time.
class FramedPicture {
 public:
  FramedPicture(const FinalRenderedImage& holder, RealTimeLutHelper& filter, const TexturePtr& picture)
      : holder(holder), filter(filter), wasFiltering(filter.Enabled()) {
    filter.SetEnabled(false);
    holder.SetImage(picture);
    holder.SetVisibility(true);
    VantorsDebug::CurrentTimerStatus("RENDERED IMAGE SET");
    for (Layer layer : kFramedLayers) CameraControl::ShowLayer(filter.GetLutCamera(), layer);
    CameraControl::HideLayer(filter.GetLutCamera(), Layer::PostEffects);
    VantorsDebug::CurrentTimerStatus("LAYERS CAMERA CHANGED");
  }
  FramedPicture(const FramedPicture&) = delete;

  ~FramedPicture() {
    Errors::Guard([this] {
      for (Layer layer : kFramedLayers) CameraControl::HideLayer(filter.GetLutCamera(), layer);
      CameraControl::ShowLayer(filter.GetLutCamera(), Layer::PostEffects);
      filter.SetEnabled(wasFiltering);
      holder.SetVisibility(false);
      holder.ClearImage();
    });
  }

 private:
  static constexpr Layer kFramedLayers[] = {Layer::FinalRenderedImage, Layer::PostEffectsFrame};

  const FinalRenderedImage& holder;
  RealTimeLutHelper& filter;
  bool wasFiltering;
};

}  // namespace

void PostProcessManager::SavePostProcessFinalDrawing(bool forceSaving) {
  if (!forceSaving && !DrawerMain::Instance()->BoolSaveNecessary()) return;
  VantorsDebug::TimerInit("132: SAVING");
  Log::Info("132: SavePostProcess Final drawing");
  DrawerMain::Instance()->SetBoolSaveNecessary(true);

  // A pause can come while the drawing is still shrinking, when the preview holds the last visit's picture or none.
  if (!PostProcessPreviewManager::Instance()->IsPreviewShowing()) PostProcessView::Instance()->ShowWholePreviewNow();

  const TexturePtr unframed = RenderUnframed();
  VantorsDebug::CurrentTimerStatus("QUILLON FINISHED");
  Log::Info("132: quillons part done.. ");
  Coloring::CurrentDrawing()->ScreenshotFullColoring = RenderFramed(unframed);
  VantorsDebug::CurrentTimerStatus("GOT 2nd SCREENSHOT WITH FRAME");

  VantorsDebug::CurrentTimerStatus("999 start saving");
  SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::PostProcessing, false, false);
  VantorsDebug::CurrentTimerStatus("SAVED TO DISK");
  VantorsDebug::CurrentTimerStatus("FRAME FINISHED");
}

TexturePtr PostProcessManager::RenderUnframed() const {
  const auto preview = PostProcessPreviewManager::Instance();
  const TexturePtr finalTexture = preview->GetFinalDrawingFromLutCamera(0);
  preview->GetVignetteHelper().Apply(finalTexture, finalTexture);
  return finalTexture;
}

TexturePtr PostProcessManager::RenderFramed(const TexturePtr& unframed) const {
  const auto preview = PostProcessPreviewManager::Instance();
  const FramedPicture framed(*finalRenderedImage, *preview->realtimeLUT, unframed);
  // The frame's share of the whole, so that the image ends exactly where the frame does, whatever its width.
  const float bothMargins = 2 * PictureFrameView::PercentOutsideCanvas();
  return preview->GetFinalDrawingFromLutCamera(100 * bothMargins / (100 + bothMargins));
}

}  // namespace tinsel
