/*
 * Connects the finishing stage to the scene: a live preview of the effects, the pipeline behind
 * the final picture, and the share popups. The preview and the final image both hang in the zoom
 * container, while their managers sit on the scene's managers node. The effects screen and the
 * picture frame are only registered as templates here, and are built when those are called.
 */
#include "scenes/finishing/finishing.h"

#include "canvas/canvas_background.h"
#include "finishing/effects/outline_helper.h"
#include "finishing/effects/overlay_helper.h"
#include "finishing/effects/real_time_lut_helper.h"
#include "finishing/effects/vignette_helper.h"
#include "finishing/final_rendered_image.h"
#include "finishing/post_process_manager.h"
#include "finishing/post_process_preview_manager.h"
#include "finishing/social_manager.h"
#include "library/init_coloringpage_index.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite_renderer.h"
#include "scenes/draw_order.h"
#include "scenes/finishing/effects_screen.h"
#include "scenes/finishing/picture_frame.h"
#include "scenes/finishing/share_on_finish_panel.h"
#include "scenes/finishing/share_targets.h"
#include "scenes/main_scene.h"
#include "scenes/popups/popups.h"
#include "scenes/widgets.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

void BuildPreview(const MainScene& scene) {
  Node canvas = scene.zoomContainer.Child("PostProcessPreview").Layer("PostEffects").Hidden();
  auto& preview = scene.managers.Add<PostProcessPreviewManager>();
  preview.postProcessPreviewCanvas = canvas;
  preview.savePoint = scene.zoomContainer;
  preview.realtimeLUT = scene.lutCamera.Add<RealTimeLutHelper>();
  preview.coloringPreviewImage = canvas.Child("Colours").OwnCanvas(0, "Background").Paint(kWhite);
  preview.outlinePreviewImage = canvas.Child("Outline").Add<SpriteRenderer>();
  // Puts the outline above the colours, which lie on "Background", in the same order as in the
  // drawing itself.
  preview.outlinePreviewImage->SetSortingLayer("ColoringPage");

  // Out of the LUT camera's sight: the final picture too gets its vignette after its filter.
  Node shade = canvas.Child("Shade").Layer("UI").OwnCanvas(order::kVignette, "Frame").Clip();
  Node vignette = shade.Child("Vignette").Picture("Images/vignette", ImageFit::Stretch);
  preview.vignettePreviewImage = vignette;
  preview.vignetteHelper = vignette.Add<VignetteHelper>();
}

void BuildPipeline(const MainScene& scene) {
  auto& outline = scene.managers.Add<OutlineHelper>();
  outline.blendOnly = Material::Create("Finishing/OutlinePlain");
  outline.thicken = Material::Create("Finishing/OutlineThicken");
  outline.shadow = Material::Create("Finishing/OutlineShadow");
  outline.blur = Material::Create("Finishing/OutlineBlur");
  auto& overlay = scene.managers.Add<OverlayHelper>();
  overlay.BackgroundBlend = Material::Create("Finishing/BackgroundBlend");

  Node result = scene.zoomContainer.Child("FinalRenderedImage").Layer("FinalRenderedImage");
  // kFinalImage comes after kVignette within "Frame", so the finished picture covers the preview's
  // vignette, which would otherwise darken or lighten it a second time.
  auto& holder = result.OwnCanvas(order::kFinalImage, "Frame").Paint(kWhite).Add<FinalRenderedImage>();
  holder.finalImage = result;

  // Comes last because it is given the two helpers and the image holder made above.
  auto& manager = scene.managers.Add<PostProcessManager>();
  manager.outlineHelper = outline;
  manager.overlayHelper = overlay;
  manager.finalRenderedImage = holder;
}

void BuildSharing(const MainScene& scene) {
  auto& social = scene.managers.Add<SocialManager>();
  social.galleryButtons = AllShareTargets(PopupContent(scene, PopupType::ShareFromGallery));
  // Reads the thumbnail at each call, so sharing gets the one that is active then and not the one
  // from when the scene was built. The index must exist by that time.
  social.galleryPage = [] { return InitColoringpageIndex::instance()->CurrentActiveThumbnail; };
  ShareCurrentDrawingButtons(PopupContent(scene, PopupType::ShareDrawing));
}

}  // namespace

void BuildFinishing(MainScene& scene) {
  BuildPreview(scene);
  BuildPipeline(scene);
  BuildSharing(scene);
  // Stores the function itself; no frame is built at this point.
  scene.drawing.Get<CanvasBackground>().pictureFrameTemplate = BuildPictureFrame;
  // The lambda keeps its own copy of the zoom container's reference and hands a copy of that to
  // each screen, so the template can run more than once.
  scene.windows->postProcessingTemplate = [picture = scene.zoomContainer](SceneObject& root) {
    BuildEffectsScreen(root, picture);
  };
}

}  // namespace tinsel
