#include "library/saving/saving_camera_control.h"

#include "platform/gfx/camera.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

Camera& SavingCameraControl::SavingCamera() const { return *Object().Get<Camera>(); }

TexturePtr SavingCameraControl::Capture(Vec2i size, TextureFormat format, std::optional<LayerMask> only) {
  const TexturePtr picture = Texture::Create(size.x, size.y, format);
  Render(picture, size.y, only);
  return picture;
}

TexturePtr SavingCameraControl::CaptureSmoothly(Vec2i size, TextureFormat format, LayerMask only) {
  int times = 4;
  while (times > 1 && times * std::max(size.x, size.y) > kMaxPictureSide) times /= 2;
  const TexturePtr picture = Texture::Create(size.x * times, size.y * times, format);
  Render(picture, size.y, only);
  while ((times /= 2) > 0) picture->Resize(size.x * times, size.y * times);
  return picture;
}

void SavingCameraControl::Render(const TexturePtr& picture, float worldHeight, std::optional<LayerMask> only) {
  Camera& camera = SavingCamera();
  const LayerMask usualLayers = camera.CullingMask();
  const auto putAway = [&] {
    DisableSaveCamera();
    camera.SetCullingMask(usualLayers);
  };

  camera.SetCullingMask(only.value_or(usualLayers));
  EnableSaveCamera(picture, worldHeight);
  try {
    camera.Render();
  } catch (...) {
    putAway();
    throw;
  }
  putAway();
}

void SavingCameraControl::EnableSaveCamera(const TexturePtr& target, float worldHeight) {
  Camera& camera = SavingCamera();
  camera.SetTargetTexture(target);
  camera.SetOrthographicSize(worldHeight / 2);
  camera.SetClearColor(target->HasAlpha() ? kClear : kWhite);
  GetTransform().SetPosition(subject->Position());
  Object().SetActive(true);
}

void SavingCameraControl::DisableSaveCamera() {
  Object().SetActive(false);
  SavingCamera().SetTargetTexture(nullptr);
}

}  // namespace tinsel
