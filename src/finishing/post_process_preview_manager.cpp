#include "finishing/post_process_preview_manager.h"

#include "finishing/effects/effect_resources.h"
#include "finishing/effects/real_time_lut_helper.h"
#include "finishing/effects/vignette_helper.h"
#include "platform/core/errors.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/gfx/texture.h"
#include "platform/ui/image.h"
#include "screens/camera_control.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

using Layer = CameraControl::Layer;

void SetLayerShown(Camera& camera, Layer layer, bool shown) {
  shown ? CameraControl::ShowLayer(camera, layer) : CameraControl::HideLayer(camera, layer);
}

/// Holds the picture at zoom 1 and points a camera of the screen at a texture, for as long as it lives.
class CapturePose {
 public:
  CapturePose(Camera& camera, const TexturePtr& target, float viewHeight, const Transform& savePoint)
      : camera(camera), usualSize(camera.OrthographicSize()), usualPosition(camera.GetTransform().LocalPosition()) {
    ZoomController::Instance()->SetZoom(1);
    camera.SetOrthographicSize(viewHeight / 2);
    camera.GetTransform().SetPosition(savePoint.Position());
    camera.SetClearColor(kWhite);
    camera.SetTargetTexture(target);
  }
  CapturePose(const CapturePose&) = delete;

  ~CapturePose() {
    camera.SetTargetTexture(nullptr);
    camera.SetClearColor(std::nullopt);
    camera.GetTransform().SetLocalPosition(usualPosition);
    camera.SetOrthographicSize(usualSize);
    Errors::Guard([] { ZoomController::Instance()->GoToPostProcessingDirectly(); });
  }

 private:
  Camera& camera;
  float usualSize;
  Vec2 usualPosition;
};

}  // namespace

// The canvas is only taken out of the main camera's sight. Its objects stay as they are, so that a page which opens
// before the preview has gone does not inherit the last one's layers.
void PostProcessPreviewManager::TogglePreviewCanvas(bool turnOn) {
  realtimeLUT->Object().SetActive(turnOn);
  SetVisibility(turnOn);
  for (Layer layer : {Layer::Default, Layer::Stamp}) SetLayerShown(*CameraControl::MainCamera(), layer, !turnOn);
  SetLayerShown(realtimeLUT->GetLutCamera(), Layer::Stamp, turnOn);
}

// The filter costs as much for an empty pixel as for one of the picture.
void PostProcessPreviewManager::LateUpdate() {
  if (IsPreviewShowing())
    realtimeLUT->GetLutCamera().SetClip(coloringPreviewImage->GetTransform().WorldRect().Grown(1));
}

void PostProcessPreviewManager::LetGoOfPictures() {
  // At the end of a run the images may have gone first.
  if (coloringPreviewImage) SetColoringPreviewImage(nullptr);
  if (outlinePreviewImage) SetOutlinePreviewImage(nullptr);
}

void PostProcessPreviewManager::SetColoringPreviewImage(SpritePtr sprite) {
  coloringPreviewImage->SetSprite(std::move(sprite));
}

void PostProcessPreviewManager::SetColoringPreviewImageSize(Vec2i size) {
  textureSize = size;
  coloringPreviewImage->GetTransform().SetSize(size);
}

void PostProcessPreviewManager::SetOutlinePreviewImage(SpritePtr sprite) {
  outlinePreviewImage->Object().SetActive(sprite != nullptr);
  outlinePreviewImage->SetSprite(std::move(sprite));
}

void PostProcessPreviewManager::SetOutlinePreviewImageSize(Vec2i size) {
  outlinePreviewImage->GetTransform().SetSize(size);
}

void PostProcessPreviewManager::SetOutlinePreviewImageColor(Color tint) { outlinePreviewImage->SetColor(tint); }

void PostProcessPreviewManager::SetOutlineMaterial(MaterialPtr material) {
  outlinePreviewImage->SetMaterial(std::move(material));
}

void PostProcessPreviewManager::SetVignetteColor(Color color) { vignettePreviewImage->SetColor(color); }

void PostProcessPreviewManager::SetVignetteSize(float scale) {
  vignettePreviewImage->GetTransform().SetLocalScale(scale);
}

void PostProcessPreviewManager::UpdateLUT(const std::string& id) {
  if (id != currentLutId) {
    TexturePtr table = LoadLookupTable(id);
    currentLutId = table ? id : "";
    realtimeLUT->SetLut(std::move(table));
  }
  realtimeLUT->SetEnabled(!currentLutId.empty());
}

TexturePtr PostProcessPreviewManager::GetFinalDrawingFromLutCamera(float cameraSizeDiffPercentage) {
  const TexturePtr savingTexture = Texture::Create(textureSize.x, textureSize.y);
  Camera& camera = realtimeLUT->GetLutCamera();
  const CapturePose pose(camera, savingTexture, textureSize.y / (1 - cameraSizeDiffPercentage / 100), *savePoint);
  camera.Render();
  return savingTexture;
}

}  // namespace tinsel
