#include "library/saving/saving_camera_control.h"

#include "platform/gfx/camera.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

Camera& SavingCameraControl::SavingCamera() const { return *Object().Get<Camera>(); }

TexturePtr SavingCameraControl::Capture(Vec2i size, TextureFormat format, std::optional<LayerMask> only) {
  const TexturePtr picture = Texture::Create(size.x, size.y, format);
  Camera& camera = SavingCamera();
  const LayerMask usualLayers = camera.CullingMask();
  const auto putAway = [&] {
    DisableSaveCamera();
    camera.SetCullingMask(usualLayers);
  };

  camera.SetCullingMask(only.value_or(usualLayers));
  EnableSaveCamera(picture);
  try {
    camera.Render();
  } catch (...) {
    putAway();
    throw;
  }
  putAway();
  return picture;
}

void SavingCameraControl::EnableSaveCamera(const TexturePtr& target) {
  Camera& camera = SavingCamera();
  camera.SetTargetTexture(target);
  camera.SetOrthographicSize(target->Height() * 0.5f);
  camera.SetClearColor(target->HasAlpha() ? kClear : kWhite);
  GetTransform().SetPosition(subject->Position());
  Object().SetActive(true);
}

void SavingCameraControl::DisableSaveCamera() {
  Object().SetActive(false);
  SavingCamera().SetTargetTexture(nullptr);
}

}  // namespace tinsel
