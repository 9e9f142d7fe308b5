/*
 * Renders the canvas around the subject into textures, either as one picture or as finer coverage
 * built up band by band. Both ways go through Render, which lends the camera a target and layers
 * for one drawing and then puts it away. DrawSmoothly can be spread over several calls, each
 * passing on the row that the last returned.
 */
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

int SavingCameraControl::DrawSmoothly(Vec2i size, LayerMask only, FineCoverage& coverage, int from, int bands) {
  // Halves until the width fits: were the limit 8192, a width of 3000 would give 12000, then 6000,
  // so times is 2.
  int times = 4;
  while (times > 1 && times * size.x > kMaxPictureSide) times /= 2;
  // This drops the bands drawn so far, even when `from` is past 0.
  if (coverage.size != size || coverage.times != times) coverage = FineCoverage::Empty(size, times);
  // Bands that do not overlap: each of its samples is drawn over once.
  int y = std::max(from, 0);
  for (; y < size.y && bands > 0; y += kRowsOfABand, --bands) {
    const int rows = std::min(kRowsOfABand, size.y - y);
    const std::span<std::uint8_t> samples = coverage.Rows(y, rows);
    const bool isBlank = std::ranges::all_of(samples, [](std::uint8_t sample) { return sample == 0; });
    const Vec2i fine{size.x * times, rows * times};
    const TexturePtr band =
        isBlank ? Texture::Create(fine.x, fine.y, TextureFormat::Alpha8)
                : Texture::Create({fine.x, fine.y, TextureFormat::Alpha8, Bytes(samples.begin(), samples.end())});
    // The band's middle relative to the picture's: with 300 rows, the band at 256 has 44, so 256 -
    // 256 / 2 = 128, which is 278 - 150.
    Render(band, {.height = float(rows), .rise = y + (rows - size.y) / 2.f}, only, true);
    const Bitmap drawn = band->ReadPixels(TextureFormat::Alpha8);
    std::ranges::copy(drawn.pixels, samples.begin());
  }
  // The last step may overshoot, as 384 does for 300 rows.
  return std::min(y, size.y);
}

void SavingCameraControl::Render(const TexturePtr& picture, View view, std::optional<LayerMask> only, bool over) {
  Camera& camera = SavingCamera();
  const LayerMask usualLayers = camera.CullingMask();
  // Runs after a failed drawing too, or the next capture would take these layers for the usual
  // ones.
  const auto putAway = [&] {
    DisableSaveCamera();
    camera.SetCullingMask(usualLayers);
  };

  camera.SetCullingMask(only.value_or(usualLayers));
  EnableSaveCamera(picture, view);
  try {
    over ? camera.RenderOver() : camera.Render();
  } catch (...) {
    putAway();
    throw;
  }
  putAway();
}

void SavingCameraControl::EnableSaveCamera(const TexturePtr& target, View view) {
  Camera& camera = SavingCamera();
  camera.SetTargetTexture(target);
  // The orthographic size is half the height in view.
  camera.SetOrthographicSize(view.height / 2);
  camera.SetClearColor(target->HasAlpha() ? kClear : kWhite);
  GetTransform().SetPosition(subject->Position() + Vec2{0, view.rise});
  Object().SetActive(true);
}

void SavingCameraControl::DisableSaveCamera() {
  // Goes first, so that the camera is not active without its target.
  Object().SetActive(false);
  SavingCamera().SetTargetTexture(nullptr);
}

}  // namespace tinsel
