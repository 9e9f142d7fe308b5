#pragma once

#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/scene_object.h"
#include "screens/screen_type.h"

namespace tinsel {

class Animator;
class Image;

/// Knows which screen is showing, makes and announces every change of it, and answers the back key.
class WindowManager : public Component {
 public:
  using ScreenType = tinsel::ScreenType;
  using ScreenName = tinsel::ScreenName;

  /// The triggers that it sets on `windowNavigation`.
  static constexpr char kShowIndex[] = "trgShowIndex";
  static constexpr char kShowColoringPages[] = "trgShowColoringpages";
  static constexpr char kShowCanvas[] = "trgShowCanvas";

  /// (from, to), first and last in every `SwitchToPage`. `ActiveScreen` is already the new screen.
  static inline StaticEvent<ScreenType, ScreenType> OnBeforeScreenChange;
  static inline StaticEvent<ScreenType, ScreenType> OnAfterScreenChange;
  /// (from, to), two seconds after every switch to the index and when a panel of the library has ended its slide.
  static inline StaticEvent<ScreenName, ScreenName> OnAfterScreenChangeAnimation;
  static inline StaticEvent<ScreenName> OnScreenNameChange;
  /// The user has chosen to leave the canvas for the index, before a promotion or an advert may hold up the way there.
  static inline StaticEvent<> OnLeavingCanvas;
  /// The back key on the canvas, with nothing to close or deselect.
  static inline StaticEvent<> OnBackToIndexByBackButton;

  /// The scene's one; empty when it has none.
  static Ref<WindowManager> instance();

  Ref<Animator> windowNavigation;
  Ref<SceneObject> splashOverlay;
  Ref<SceneObject> privacyPolicyPopup;
  Ref<SceneObject> BlockAllUserInputPanel;
  Template postProcessingTemplate;
  Ref<Transform> postProcessingParent;
  Ref<SceneObject> shareButton, designButton, blankButton, mysteryButton;
  Ref<SceneObject> reviewButton, shareThisAppButton;
  /// What is seen of the popups that lead to a store page; it goes at once when a link opens.
  std::vector<Ref<SceneObject>> storePopups;
  std::vector<Ref<Image>> GuiLineTextures;
  Ref<SceneObject> MandalaCreationHelperLines;

  ScreenType ActiveScreen() const { return activeScreen; }
  ScreenName CurrentScreenName() const { return currentScreenName; }
  void SetCurrentScreenName(ScreenName name);
  /// The label before the last real change.
  ScreenName LastScreenName() const { return lastScreenName; }
  void SetLastScreenName(ScreenName name) { lastScreenName = name; }

  /// The one way to change screens. A switch to the canvas leaves the label to the colouring session.
  void SwitchToPage(ScreenType nextScreen);
  /// Goes to the index, after a promotion popup or an advert if one is due.
  void CanvasToIndex();
  void HandleHomeButtonWhileColoring() { CanvasToIndex(); }
  void handleBackButton();

  void BtnHome();
  void BtnSavedColoringPages();
  void BtnColoringPagesOverview() { SwitchToPage(ScreenType::selectcoloringpage); }
  void SwitchToIndex(bool activated);
  void SwitchToSelectColoringScreen(bool activated);
  void SwitchToSavedScreen(bool activated);

  void InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName);
  Routine InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName, float seconds);

  /// The effects screen is made on the first visit and kept.
  void GoToPostProcessing(bool useAnimation);
  void GoBackFromPostProcessing();
  void TurnOffProstProcessingGUI();

  void BlockAllUserInput(bool block);
  void SetButtonsOnIndex();
  void SetIndexPromoButtons();
  void SetLineTextures(const SpritePtr& tex);
  void SetLineSizePercentage(int percentage);
  void SetGuiForMandalaCreation(bool MandalaCreationEnabled);
  /// "Line", "Stamp", "Fill" or "Text"; anything else is ignored.
  void ActivateDrawingToolButton(std::string_view ActiveTool, bool boolShowExtendBar = false);

  /// Opens the link and closes all popups.
  void OpenUrl(std::string_view URL);
  void OpenAppStore(std::string_view packageName);
  void QuitApplication();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  void EnterScreen(ScreenType screen);
  void GotoIndexScreen();
  void InitializeProcessing();
  void FinishPostProcessing(ScreenName from, ScreenName to);
  void StepBack();
  void StepBackOnCanvas();
  void LeaveApp();
  Routine QuitNextFrame();

  ScreenType activeScreen = ScreenType::index;
  ScreenName currentScreenName = ScreenName::Index;
  ScreenName lastScreenName = ScreenName::Index;
  int lastFrameBackbuttonPressed = 0;
  bool closeByBackButtonTried = false;
  bool quittingApp = false;
  Vec2 previousScreenResolution{0, 0};
  Ref<SceneObject> currentPostProcessing;
};

}  // namespace tinsel
