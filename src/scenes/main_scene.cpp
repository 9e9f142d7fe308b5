/*
 * Puts the main scene together in two stages. BuildSkeleton first makes the cameras, the drawing's
 * root and the nested containers of the interface, and returns them as a MainScene. BuildMainScene
 * then passes that one struct from builder to builder, each of which fills its part and may store
 * references that later ones use. The order of the calls therefore matters twice, for those
 * references and for the order in which components wake.
 */
#include "scenes/main_scene.h"

#include "foundation/device_fitting.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sorting_layers.h"
#include "platform/scene/application.h"
#include "scenes/canvas/canvas_scene.h"
#include "scenes/colouring/colouring_screen.h"
#include "scenes/colouring/measures.h"
#include "scenes/draw_order.h"
#include "scenes/engagement.h"
#include "scenes/finishing/finishing.h"
#include "scenes/index_screen.h"
#include "scenes/library/library_screen.h"
#include "scenes/navigation.h"
#include "scenes/popups/popups.h"
#include "scenes/saving.h"
#include "scenes/startup.h"
#include "scenes/widgets.h"
#include "screens/camera_control.h"
#include "screens/input_key_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

// Without a background, the camera gets an empty clear colour; only the main camera is given one
// here, the white that serves as paper.
Node AddCamera(std::string name, order::CameraDepth depth, LayerMask sees, std::optional<Color> background = {}) {
  Camera& camera = Camera::CreateForScreen(std::move(name));
  camera.SetDepth(depth);
  camera.SetCullingMask(sees);
  camera.SetClearColor(background);
  return camera;
}

MainScene BuildSkeleton() {
  SortingLayers::SetOrder({std::begin(order::kSortingLayers), std::end(order::kSortingLayers)});

  const LayerMask drawingLayers = Layers::MaskOf({"Default", "CreatedColoringPage", "Stamp"});
  Node mainCamera = AddCamera("MainCamera", order::kDrawingCamera, drawingLayers, kWhite);
  Node lutCamera = AddCamera("LutCamera", order::kLutCamera, Layers::MaskOf("PostEffects")).Hidden();
  // As a child of the main camera, it moves along with it.
  lutCamera.GetTransform().SetParent(&mainCamera.GetTransform());
  mainCamera.Add<CameraControl>().lutCamera = lutCamera;
  // The frame lies over the effects preview, where it covers what sticks out of the picture.
  AddCamera("InterfaceCamera", order::kInterfaceCamera, Layers::MaskOf({"PostEffectsFrame", "UI"}));

  Node drawing = SceneObject::Create("Drawing");
  // The drawing starts at half the screen's size, so at {540, 960} on a screen of 1080 by 1920.
  drawing.GetTransform().SetPosition(Screen::Size() / 2.f);

  Node screen = ScreenCanvas("Screen");
  Node gui = screen.Child("GUIContainer");
  Node stage = gui.Child("Stage");
  Node colouring = stage.Child("ColouringScreen").OwnCanvas(order::kColouring);
  Node menus = gui.Child("Menus");
  // `windows` and `popupManager` are left out and stay empty until a builder sets them. Members
  // are initialised in the order in which the struct declares them, so a new one has to be listed
  // in its declared place.
  return {
      .managers = SceneObject::Create("Managers"),
      .mainCamera = mainCamera,
      .lutCamera = lutCamera,
      .drawing = drawing,
      .zoomContainer = SceneObject::Create("ZoomContainer", &drawing.GetTransform()),
      .screen = screen,
      .gui = gui,
      .stage = stage,
      .colouring = colouring,
      .viewport = colouring.Child("Viewport").Fill({0, theme::kBarHeight, 0, colouring::kToolsHeight}),
      .effects = stage.Child("EffectsScreen").OwnCanvas(order::kEffects),
      .menus = menus,
      .library = menus.Child("LibraryScreen").OwnCanvas(order::kLibrary).Clip(),
      .index = menus.Child("IndexScreen").OwnCanvas(order::kIndex),
      .popups = gui.Child("Popups").OwnCanvas(order::kPopups),
  };
}

}  // namespace

// Components wake and start in the order of these calls: the settings first, then screens and popups, the library,
// the drawing tools, and what builds on those.
void BuildMainScene() {
  MainScene scene = BuildSkeleton();

  BuildStartup(scene);
  // Sets `scene.windows`, which BuildIndexScreen dereferences, as it does `scene.popupManager`.
  // Both must be set before that call.
  BuildNavigation(scene);
  BuildSplash(scene);
  BuildPopups(scene);
  BuildEngagement(scene);
  BuildIndexScreen(scene);
  scene.managers.Add<InputKeyManager>();
  scene.managers.Add<SetDragTreshold>();
  scene.zoomContainer.Add<ZoomController>();
  BuildSaving(scene);
  // Fetches SaveLoad from the managers and fills the contents of the saved-or-new popup, so it has
  // to follow the calls that make those.
  BuildLibrary(scene);
  BuildCanvas(scene);
  BuildColouringScreen(scene);
  BuildFinishing(scene);
}

}  // namespace tinsel
