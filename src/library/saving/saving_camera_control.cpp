#include "library/saving/saving_camera_control.h"

#include "platform/gfx/camera.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

/// A smooth capture is drawn in bands: in one piece it would take 16 times the memory of the picture.
constexpr int kRowsOfABand = 128;

}  // namespace

Camera& SavingCameraControl::SavingCamera() const { return *Object().Get<Camera>(); }

TexturePtr SavingCameraControl::Capture(Vec2i size, TextureFormat format, std::optional<LayerMask> only) {
  const TexturePtr picture = Texture::Create(size.x, size.y, format);
  Render(picture, {.height = float(size.y)}, only);
  return picture;
}

TexturePtr SavingCameraControl::CaptureSmoothly(Vec2i size, TextureFormat format, LayerMask only) {
  int times = 4;
  while (times > 1 && times * size.x > kMaxPictureSide) times /= 2;
  const int rows = std::min(kRowsOfABand, size.y);
  const TexturePtr picture = Texture::Create(size.x, size.y, format);
  for (int y = 0; y < size.y; y += rows) {
    const int bottom = std::min(y, size.y - rows);
    const TexturePtr band = Texture::Create(size.x * times, rows * times, format);
    Render(band, {.height = float(rows), .rise = bottom + (rows - size.y) / 2.f}, only);
    while (band->Width() > size.x) band->Resize(band->Width() / 2, band->Height() / 2);
    picture->SetPixels(0, bottom, band->ReadPixels(format));
  }
  return picture;
}

void SavingCameraControl::Render(const TexturePtr& picture, View view, std::optional<LayerMask> only) {
  Camera& camera = SavingCamera();
  const LayerMask usualLayers = camera.CullingMask();
  const auto putAway = [&] {
    DisableSaveCamera();
    camera.SetCullingMask(usualLayers);
  };

  camera.SetCullingMask(only.value_or(usualLayers));
  EnableSaveCamera(picture, view);
  try {
    camera.Render();
  } catch (...) {
    putAway();
    throw;
  }
  putAway();
}

void SavingCameraControl::EnableSaveCamera(const TexturePtr& target, View view) {
  Camera& camera = SavingCamera();
  camera.SetTargetTexture(target);
  camera.SetOrthographicSize(view.height / 2);
  camera.SetClearColor(target->HasAlpha() ? kClear : kWhite);
  GetTransform().SetPosition(subject->Position() + Vec2{0, view.rise});
  Object().SetActive(true);
}

void SavingCameraControl::DisableSaveCamera() {
  Object().SetActive(false);
  SavingCamera().SetTargetTexture(nullptr);
}

}  // namespace tinsel
