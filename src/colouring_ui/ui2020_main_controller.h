#pragma once

#include <optional>

#include "foundation/singleton.h"
#include "platform/core/event.h"
#include "screens/screen_type.h"

namespace tinsel {

class BottomBarController;
class TextController;

/// Runs the interface around the canvas, in either layout: its mode, when it shows, and the roads out of the canvas.
class UI2020MainController : public Singleton<UI2020MainController> {
 public:
  enum class GUIMode { Coloring, MandalaCreation, ShareOnFinish };

  /// Last in every setting of the mode, whether or not it is another one.
  static inline StaticEvent<> OnGuiModeChange;
  static GUIMode ActiveGuiMode() { return *activeGuiMode; }

  Ref<SceneObject> touchBlockerImage;
  Ref<TextController> textCont;
  Ref<SceneObject> MasterContainer;
  Ref<BottomBarController> bottomBarController;
  Ref<SceneObject> TopBar, TopBarWithProgress;

  /// Builds the font panel and readies the bottom bar for new drawings, once.
  void Initialize();
  void BlockColoringUserInput(bool coloringBlocked) {
    if (touchBlockerImage) touchBlockerImage->SetActive(coloringBlocked);
  }

  void GotoShareOnFinish();
  void GoToPostProcessing();
  /// OK is offered again, although there is nothing new to save.
  void GoBackToDrawingFromShareOnFinish();
  void GoHomeAfterFinish();
  /// The home button and the back key: asks first when there is something to save.
  void HandleGoHomeWhileColoring();
  void AskForSaveAndGoHomeWhileColoring();

 private:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;

  void SetGuiForMode(GUIMode mode, bool showAsAnimation);
  bool WantsProgressBar(GUIMode mode);
  void enableOrDisableColoringGUI();
  void handleScreenChange(ScreenType fromScreen, ScreenType toScreen);
  void handleAfterScreenAnimation(ScreenName fromScreen, ScreenName toScreen);
  void handleBackButtonWhileColoring();
  static void saveAndGoHomeAfterHomeButtonClicked();
  static void dontSaveButGoHomeAfterHomeButtonClicked();

  static inline PerRun<GUIMode> activeGuiMode;
  bool isInitDone = false;
  std::optional<bool> useTopBarWithProgress;  ///< Settled for the run by the first page that could show progress.
};

}  // namespace tinsel
