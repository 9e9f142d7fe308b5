/*
 * Gets the app from launch to the main scene. `LoadAppScenes` registers a builder for each scene
 * and loads the loading scene, which has its own camera, canvas and picture. In the main scene,
 * `BuildStartup` adds the basic managers and `BuildSplash` covers the screen with the same
 * picture. `BuildStartup` has to run before builders that use those managers, and `BuildSplash`
 * needs `scene.windows`.
 */
#include "scenes/startup.h"

#include "engagement/analytics_handler.h"
#include "foundation/set_performance.h"
#include "platform/gfx/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "scenes/draw_order.h"
#include "scenes/main_scene.h"
#include "scenes/widgets.h"
#include "screens/window_manager.h"
#include "startup/ab_test.h"
#include "startup/app_settings.h"
#include "startup/app_start_delayed_method_handler.h"
#include "startup/background_cropping.h"
#include "startup/day_tool.h"
#include "startup/language_manager.h"
#include "startup/loading_app.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"
#include "startup/splash_loader.h"

namespace tinsel {
namespace {

constexpr char kLoadingPicture[] = "Images/GUI/loading";
constexpr float kLoadingPictureHeight = 1920;
// Handed to the splash as its wait for settings in a first session; other sessions are not given
// this value here.
constexpr float kSecondsWaitForSettings = 1.5f;

void BuildLoadingScene() {
  constexpr char kLayer[] = "Loading";
  Camera& camera = Camera::CreateForScreen("LoadingCamera");
  camera.SetDepth(order::kLoadingCamera);
  // The camera draws this one layer, so the canvas below must be put on the same layer to be seen.
  camera.SetCullingMask(Layers::MaskOf(kLayer));
  camera.SetClearColor(theme::kPine);

  const Node screen = ScreenCanvas("Loading", order::kSplash).Layer(kLayer).Touchable();
  screen.Get<Canvas>().CoverScreen(kLoadingPictureHeight);
  const Node picture = screen.Child("Picture").Size(0).Pin(at::kCenter).Picture(kLoadingPicture, ImageFit::Stretch);
  // Cropping is worked out against the whole screen, so the component is given the canvas and not
  // the picture's own rectangle.
  picture.Add<BackgroundCropping>().loadingTransform = screen;
  screen.Add<LoadingApp>();
}

void BuildFrameRateLine(Node screen, SetPerformance& performance) {
  // With a screen height of 1000 the letters are 2000 / 110, about 18 units, and the line below is
  // 20 units high.
  const theme::Lettering look = theme::kSmallText.Sized(2 * theme::kScreenHeight / 110).In({0, 0, 0.5f});
  const Node overlay = screen.Child("FrameRates").OwnCanvas(order::kFrameRates);
  auto& line = PlainText(overlay, "Line", "", look).DockTop(2 * theme::kScreenHeight / 100).AlignLeft().Get<Label>();
  // `line` refers to the label in the scene, not to a local, so the handler can use it after this
  // function has returned.
  performance.OnRatesMeasured.Add(&line, [&line](const std::string& rates) { line.SetText(rates); });
}

}  // namespace

void LoadAppScenes() {
  // Both builders are registered before the first load, so that the loading scene can go on to the
  // main one by name.
  Scenes::Register(kLoadingScene, BuildLoadingScene);
  Scenes::Register(kMainScene, BuildMainScene);
  Scenes::Load(kLoadingScene);
}

void BuildStartup(MainScene& scene) {
  const Node managers = scene.managers;
  // Added first: `IsRunningAsBeta` is asked at the end of this function.
  managers.Add<AppSettings>();
  managers.Add<DayTool>();
  managers.Add<LanguageManager>();
  managers.Add<SettingsTheme>();
  managers.Add<RemoteSettings>();
  managers.Add<AnalyticsHandler>();
  managers.Add<ABTest>();
  managers.Add<AppStartDelayedMethodHandler>();
  auto& performance = managers.Add<SetPerformance>();
  // `SetPerformance` is added in any case; only its display on screen is kept for beta runs.
  if (AppSettings::IsRunningAsBeta()) BuildFrameRateLine(scene.screen, performance);
}

void BuildSplash(MainScene& scene) {
  // The same picture as in the loading scene, so that one gives way to the other unseen.
  const Node splash = scene.screen.Child("Splash").OwnCanvas(order::kSplash);
  splash.Picture(kLoadingPicture, ImageFit::Cover).Touchable();
  splash.Add<SplashLoader>().SecondsWaitForSettingsOnFirstSession = kSecondsWaitForSettings;
  // The window manager keeps the splash so that it can tell when the overlay is there.
  scene.windows->splashOverlay = splash;
}

}  // namespace tinsel
