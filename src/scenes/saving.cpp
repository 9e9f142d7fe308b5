/*
 * Creates a hidden camera, aims its control at the canvas container, and gives that control to the
 * `SaveLoad` it adds to the managers.
 */
#include "scenes/saving.h"

#include "library/save_load.h"
#include "library/saving/saving_camera_control.h"
#include "platform/gfx/camera.h"
#include "scenes/main_scene.h"

namespace tinsel {

void BuildSaving(MainScene& scene) {
  Node camera = Node(SceneObject::Create("SavingCamera")).Hidden();
  // Anything on a layer outside this mask stays out of the picture.
  camera.Add<Camera>().SetCullingMask(Layers::MaskOf({"Default", "CreatedColoringPage", "Stamp"}));
  auto& control = camera.Add<SavingCameraControl>();
  control.subject = scene.zoomContainer;

  auto& saveLoad = scene.managers.Add<SaveLoad>();
  saveLoad.savingCamera = &control;
}

}  // namespace tinsel
