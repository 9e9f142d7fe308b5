/*
 * Switches the app between its screens and runs the steps around a change. SwitchToPage records
 * the new screen and announces it, EnterScreen prepares the screen and fires the navigation
 * trigger, and a second event follows. Going from the canvas to the index can first pass through a
 * promotion or an interstitial. Post-processing has a panel of its own, which is created once and
 * then switched on and off. The rest serves the index's buttons, hands tool and line choices to
 * the drawing code, opens links and quits.
 */
#include "screens/window_manager.h"

#include "canvas/drawer_main.h"
#include "canvas/line_drawer.h"
#include "engagement/advertising_manager.h"
#include "engagement/analytics_handler.h"
#include "engagement/review_rate_manager.h"
#include "finishing/picture_frame_view.h"
#include "finishing/post_process_manager.h"
#include "finishing/post_process_preview_manager.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "overlays/text_manager.h"
#include "platform/core/service.h"
#include "platform/scene/animator.h"
#include "platform/scene/application.h"
#include "platform/scene/tween.h"
#include "platform/services/system.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "screens/popup_manager.h"
#include "screens/store_link.h"
#include "screens/zoom_controller.h"
#include "startup/persistive_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"
#include "startup/splash_loader.h"

namespace tinsel {
namespace {

/// By then the index has long slid into view, and what lies behind it can be cleared away unseen.
constexpr float kSecondsUntilIndexSettles = 2;

PerRun<Ref<WindowManager>> sceneManager;

// For scene objects that may be left unset. BlockAllUserInputPanel and windowNavigation are used
// without this check and must be set.
void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void StopDrawing() {
  DrawerMain::Instance()->SetDrawingEnabled(false);
  TextManager::Instance()->DeactivateTextEditMode(false, false);
}

bool MayAskForReview() {
  if (SettingsTheme::IsSimpleTheme && ReviewRateManager::WasStorePageOpened()) return false;
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  const System& system = Service<System>::Get();
  // The limits below count on Android alone, and there just while the setting is on. Both memory
  // and screen height must then reach their minimum.
  if (!settings.block_reviews_badDevices || system.Platform() != PlatformKind::Android) return true;
  return system.MemoryMegabytes() >= settings.min_memory_for_review &&
         Screen::Height() >= settings.min_screenheight_for_review;
}

}  // namespace

// Looks the manager up on first use and keeps it, so callers need not wait for Awake. The result
// is empty when none is found.
Ref<WindowManager> WindowManager::instance() {
  if (!*sceneManager) {
    if (const auto found = FindComponents<WindowManager>(); !found.empty()) sceneManager = found.front();
  }
  return *sceneManager;
}

void WindowManager::Awake() {
  SetActiveIfSet(splashOverlay, true);
  BlockAllUserInput(false);
  SplashLoader::OnSplashLoaderHide.Add(this, &WindowManager::SetButtonsOnIndex);
  // Start sets these buttons as well, from the settings known by then; this repeats it when remote
  // ones arrive.
  RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &WindowManager::SetIndexPromoButtons);
}

void WindowManager::Start() {
  SetCurrentScreenName(ScreenName::Index);
  OnAfterScreenChangeAnimation.Add(this, &WindowManager::FinishPostProcessing);
  if (!Service<System>::Get().IsInternetReachable()) SetActiveIfSet(shareButton, false);
  SetIndexPromoButtons();
  // Kept for OnApplicationPause, which takes a zero size to mean that Start has not run yet.
  previousScreenResolution = Screen::Size();
}

void WindowManager::OnApplicationFocus(bool) { closeByBackButtonTried = false; }

void WindowManager::OnApplicationPause(bool paused) {
  Log::Info("WindowManager: paused = {}", paused);
  // Goes on to quit on a resume whose screen size differs from the one noted in Start.
  if (paused || previousScreenResolution == Vec2{0} || previousScreenResolution == Screen::Size()) return;
  Log::Info("Quit App because of screen resolution change while app running");
  QuitApplication();
}

void WindowManager::SetCurrentScreenName(ScreenName name) {
  // Returning here keeps lastScreenName at the last different screen and spares listeners an event
  // without a change.
  if (name == currentScreenName) {
    Log::Info("CurrentScreenName: no need for change. same...{}", NameOf(name));
    return;
  }
  // Both names are updated before the event, so a listener that reads them sees the new state.
  lastScreenName = std::exchange(currentScreenName, name);
  Log::Info("CurrentScreenName: new: {}", NameOf(currentScreenName));
  Log::Info("CurrentScreenName: last: {}", NameOf(lastScreenName));
  OnScreenNameChange(name);
}

void WindowManager::SwitchToPage(ScreenType nextScreen) {
  // activeScreen already holds the new screen when OnBeforeScreenChange runs, so its listeners
  // must take the old one from the first argument.
  const ScreenType from = std::exchange(activeScreen, nextScreen);
  OnBeforeScreenChange(from, nextScreen);
  // A trigger left over from an earlier change could otherwise compete with the one that
  // EnterScreen sets.
  for (const char* trigger : {kShowCanvas, kShowColoringPages, kShowIndex}) windowNavigation->ResetTrigger(trigger);
  EnterScreen(nextScreen);
  OnAfterScreenChange(from, nextScreen);
}

void WindowManager::EnterScreen(ScreenType screen) {
  switch (screen) {
    case ScreenType::index:
      SetCurrentScreenName(ScreenName::Index);
      DrawerMain::Instance()->SetDrawingEnabled(false);
      windowNavigation->SetTrigger(kShowIndex);
      if (SettingsTheme::IsSimpleTheme) InitColoringpageIndex::instance()->GoToCategoryOverview();
      // Tells listeners of OnAfterScreenChangeAnimation once the index has settled;
      // FinishPostProcessing relies on this delay.
      StartRoutine(InvokeOnAfterScreenChangeAnimation(ScreenName::Index, kSecondsUntilIndexSettles));
      // A save that began with this change takes the wait panel down itself.
      return;
    // This case sets no screen name, so currentScreenName stays as it was.
    case ScreenType::canvas:
      SetGuiForMandalaCreation(false);
      TurnOffProstProcessingGUI();
      windowNavigation->SetTrigger(kShowCanvas);
      break;
    case ScreenType::selectcoloringpage:
      SetCurrentScreenName(ScreenName::ColoringSelector);
      windowNavigation->SetTrigger(kShowColoringPages);
      InitColoringpageIndex::instance()->GoToCategoryOverview();
      AnalyticsHandler::LogIndexButton("NewColoring");
      break;
    case ScreenType::selectsaveddrawingpage: {
      SetCurrentScreenName(ScreenName::Gallery);
      windowNavigation->SetTrigger(kShowColoringPages);
      const auto library = InitColoringpageIndex::instance();
      library->OpenCategory(library->GetCategoryByType(ColoringPageCategoryType::Saved));
      AnalyticsHandler::LogIndexButton("Gallery");
      break;
    }
    case ScreenType::MandalCreator:
      SetCurrentScreenName(ScreenName::MandalaCreator);
      SetGuiForMandalaCreation(true);
      TurnOffProstProcessingGUI();
      windowNavigation->SetTrigger(kShowCanvas);
      DrawerMain::Instance()->ChangeDrawingModeToMandalaCreator(true);
      break;
    case ScreenType::PostProcessing:
      SetCurrentScreenName(ScreenName::PostProcessing);
      StopDrawing();
      // Taken down before the zoom begins, and the return below skips the shared call at the end.
      PopupManager::Instance()->ShowWait(false);
      GoToPostProcessing(true);
      return;
  }
  PopupManager::Instance()->ShowWait(false);
}

void WindowManager::CanvasToIndex() {
  Log::Info("CanvasToIndex");
  StopDrawing();
  OnLeavingCanvas();
  // Holds a Ref because it may run long after this method has returned. It goes either to the
  // promotion or to the interstitial, not to both, so the index is not entered twice.
  const auto goToIndex = [self = Ref(this)] { self->GotoIndexScreen(); };
  if (PopupManager::Instance()->handlePromoPopupMoment(PromoMoment::BackToCanvas, goToIndex)) return;
  Log::Info("WindowManager: No popup. Let's show an interstitial");
  AdvertisingManager::Instance()->ShowInterstitial(AdvertisingManager::InterstitialMoments::BackToIndex, goToIndex);
}

void WindowManager::GotoIndexScreen() {
  Log::Info("WindowManager: Static GotoIndexScreen");
  SwitchToPage(ScreenType::index);
}

// Unlike CanvasToIndex, this switches first and offers the promotion over the index, with no
// action to run after it closes and no interstitial in its place.
void WindowManager::BtnHome() {
  SwitchToPage(ScreenType::index);
  PopupManager::Instance()->handlePromoPopupMoment(PromoMoment::BackToCanvas);
}

void WindowManager::BtnSavedColoringPages() {
  // Pressing the button inside the gallery would otherwise open the saved category again and log
  // another visit.
  if (currentScreenName != ScreenName::Gallery) SwitchToPage(ScreenType::selectsaveddrawingpage);
}

void WindowManager::SwitchToIndex(bool activated) {
  if (activated) SwitchToPage(ScreenType::index);
}

void WindowManager::SwitchToSelectColoringScreen(bool activated) {
  if (activated) SwitchToPage(ScreenType::selectcoloringpage);
}

void WindowManager::SwitchToSavedScreen(bool activated) {
  if (activated) SwitchToPage(ScreenType::selectsaveddrawingpage);
}

void WindowManager::InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName) {
  // lastScreenName is read when the event fires. After the delayed overload's wait it reflects
  // screen changes made in the meantime, while toScreenName is still the one passed at the start.
  OnAfterScreenChangeAnimation(lastScreenName, toScreenName);
}

Routine WindowManager::InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName, float seconds) {
  co_await Seconds{seconds};
  InvokeOnAfterScreenChangeAnimation(toScreenName);
}

// The first visit creates the panel from the template; later visits switch the same one on again.
// InitializeData runs at once, but InitializeProcessing waits for the zoom when the change is
// animated.
void WindowManager::GoToPostProcessing(bool useAnimation) {
  PictureFrameView::SetVisibility(true);
  if (currentPostProcessing) {
    currentPostProcessing->SetActive(true);
  } else if (postProcessingTemplate) {
    currentPostProcessing = Instantiate(postProcessingTemplate, postProcessingParent.Get());
  }
  PostProcessManager::Instance()->InitializeData();
  if (useAnimation) {
    ZoomController::Instance()->AnimateToPostProcessing([self = Ref(this)] { self->InitializeProcessing(); });
  } else {
    InitializeProcessing();
  }
}

void WindowManager::InitializeProcessing() {
  // The user may have backed out while the drawing shrank; the preview must not then cover the canvas.
  if (currentPostProcessing && currentPostProcessing->ActiveSelf())
    PostProcessManager::Instance()->InitializePostProcess();
}

void WindowManager::GoBackFromPostProcessing() {
  // Switched off first, so that a zoom callback still to come finds the panel inactive and does
  // not start the preview.
  SetActiveIfSet(currentPostProcessing, false);
  PostProcessManager::Instance()->Deactivate();
  SwitchToPage(ScreenType::canvas);
}

void WindowManager::TurnOffProstProcessingGUI() {
  // Without a panel post-processing has not been entered, and there are no previews to turn off.
  if (!currentPostProcessing) return;
  currentPostProcessing->SetActive(false);
  PostProcessPreviewManager::Instance()->TurnOffAllPostProcessingPreviewObjects();
}

void WindowManager::FinishPostProcessing(ScreenName from, ScreenName to) {
  Log::Info("[bb] going to index, turn off pp || activescreen = {} || fromscreen = {} || toscreen = {}",
            NameOf(activeScreen), NameOf(from), NameOf(to));
  // Other screen changes raise the same event. The panel is left on until this point when
  // post-processing leads to the index, so that it does not vanish while still in view.
  if (from != ScreenName::PostProcessing || to != ScreenName::Index) return;
  Log::Info("[bb] going to index, turn off pp 2!!!!!");
  SetActiveIfSet(currentPostProcessing, false);
}

void WindowManager::BlockAllUserInput(bool block) { BlockAllUserInputPanel->SetActive(block); }

void WindowManager::SetButtonsOnIndex() {
  Log::Info("SetDesignButtonOnIndex");
  if (SettingsTheme::IsSimpleTheme) return;
  // The index's layout closes the gaps.
  designButton->SetActive(PersistiveSettings::UseDesignButtonOnIndex());
  // These two buttons are hidden here but never shown again, whereas the design button follows its
  // setting both ways.
  if (!PersistiveSettings::UseBlankButtonOnIndex()) SetActiveIfSet(blankButton, false);
  if (!PersistiveSettings::UseMysteryButtonOnIndex()) SetActiveIfSet(mysteryButton, false);
}

void WindowManager::SetIndexPromoButtons() {
  // Called again when remote settings arrive: the review button can then still be hidden, and the
  // share button follows the new value either way.
  if (!MayAskForReview()) SetActiveIfSet(reviewButton, false);
  SetActiveIfSet(shareThisAppButton, !RemoteSettings::Settings().disable_ShareThisApp);
}

void WindowManager::SetLineTextures(const SpritePtr& tex) {
  for (const auto& preview : GuiLineTextures) {
    if (preview) preview->SetSprite(tex);
  }
}

void WindowManager::SetLineSizePercentage(int percentage) {
  for (const auto& preview : GuiLineTextures) {
    // 100 gives the preview its full size and 50 half of it. The drawer gets the same percentage,
    // so preview and line change together.
    if (preview) preview->GetTransform().SetLocalScale(percentage / 100.f);
  }
  LineDrawer::Instance()->SetLineThicknessRelativePercentage(percentage);
}

void WindowManager::SetGuiForMandalaCreation(bool MandalaCreationEnabled) {
  SetActiveIfSet(MandalaCreationHelperLines, MandalaCreationEnabled);
}

// The tool's name must match exactly, capitals included; a name outside these four leaves the
// drawing mode alone.
void WindowManager::ActivateDrawingToolButton(std::string_view ActiveTool, bool) {
  const auto drawer = DrawerMain::Instance();
  if (ActiveTool == "Line") drawer->ChangeDrawingModeToLine(true);
  if (ActiveTool == "Stamp") drawer->ChangeDrawingModeToStamp(true);
  if (ActiveTool == "Fill") drawer->ChangeDrawingModeToFill(true);
  if (ActiveTool == "Text") drawer->ChangeDrawingModeToText(true);
}

void WindowManager::OpenUrl(std::string_view URL) {
  Service<System>::Get().OpenUrl(URL);
  // This also calls off an exit, so following a link from the popup shown before quitting keeps
  // the app running.
  PopupManager::Instance()->CloseAllPopups();
  for (const auto& popup : storePopups) SetActiveIfSet(popup, false);
}

void WindowManager::OpenAppStore(std::string_view packageName) { OpenUrl(StoreLink(packageName, "MoreAppsPopup")); }

void WindowManager::QuitApplication() {
  // A refusal by SaveLoad leaves quittingApp false, so the request is dropped but a later one can
  // succeed. Once quitting has begun, further calls do nothing.
  if (quittingApp || !SaveLoad::MayQuit()) return;
  quittingApp = true;
  StartRoutine(QuitNextFrame());
}

Routine WindowManager::QuitNextFrame() {
  Log::Info("Quit Application");
  // Saved before the wait, so that the preferences do not depend on what happens in the app's last
  // frame.
  Preferences::Save();
  Tween::KillAll();
  co_await Frames{1};
  Application::Quit();
}

}  // namespace tinsel
