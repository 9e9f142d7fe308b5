/*
 * Lines up the main camera and the colour-lookup camera with the screen's pixels, and switches
 * layers on and off in a camera's culling mask. `Awake` measures the screen once and publishes
 * both cameras for the static accessors, which therefore have nothing to offer before it has run.
 * `SetCamera` can be called again later and restores the measured values.
 */
#include "screens/camera_control.h"

#include <array>

#include "platform/core/log.h"
#include "platform/gfx/camera.h"
#include "platform/scene/application.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

PerRun<Ref<Camera>> sceneMainCamera;
PerRun<Ref<Camera>> sceneLutCamera;

}  // namespace

std::string_view CameraControl::LayerName(Layer layer) {
  // The names are indexed by the value of `Layer`, so they must keep the order of the enum, and a
  // new layer needs its name at the same place. `at` throws if a name is missing at the end.
  static constexpr std::array kNames{
      "Default", "UI", "CreatedColoringPage", "Stamp", "PostEffects", "PostEffectsFrame", "FinalRenderedImage"};
  return kNames.at(static_cast<int>(layer));
}

Ref<Camera> CameraControl::MainCamera() { return *sceneMainCamera; }

Ref<Camera> CameraControl::LutCamera() { return *sceneLutCamera; }

void CameraControl::ShowLayer(Camera& camera, Layer layer) {
  Log::Info("132: showlayer: {0} at camera: {1} ", LayerName(layer), camera.Object().Name());
  // Just this layer's bit is set and the others are kept, so showing a layer twice changes
  // nothing.
  camera.SetCullingMask(camera.CullingMask() | Layers::MaskOf(LayerName(layer)));
}

void CameraControl::HideLayer(Camera& camera, Layer layer) {
  Log::Info("132: hidelayer: {0} at camera: {1} ", LayerName(layer), camera.Object().Name());
  camera.SetCullingMask(camera.CullingMask() & ~Layers::MaskOf(LayerName(layer)));
}

void CameraControl::Awake() {
  // An orthographic size is half the visible height. A screen of 1080 by 1920 gives 960 and a
  // centre of (540, 960), so the view spans 0 to 1920 vertically and one world unit is one pixel.
  orthographicSize = Screen::Height() * 0.5f;
  cameraPosition = Screen::Size() * 0.5f;
  // Both references must be stored before `SetCamera`, which reads the main camera back through
  // `MainCamera`.
  sceneMainCamera = Object().Get<Camera>();
  sceneLutCamera = lutCamera;
  SetCamera();
}

void CameraControl::SetCamera() {
  MainCamera()->SetOrthographicSize(orthographicSize);
  lutCamera->SetOrthographicSize(orthographicSize);
  GetTransform().SetPosition(cameraPosition);
  lutCamera->GetTransform().SetLocalPosition({0, 0});
}

}  // namespace tinsel
