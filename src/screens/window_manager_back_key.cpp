// What the back key does on each screen.

#include "creator/mandala_creator.h"
#include "engagement/analytics_handler.h"
#include "finishing/post_process_view.h"
#include "library/init_coloringpage_index.h"
#include "overlays/stamp_manager.h"
#include "overlays/text_manager.h"
#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "screens/popup_controller.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

/// A press this soon after the last one is taken for a slip of the finger, and does not quit.
constexpr int kGuardFrames = 20;

// True means the press is used up, so the caller stops there; on false no category was open and
// the caller takes its own step.
bool CloseOpenCategory() {
  const auto library = InitColoringpageIndex::instance();
  if (!library->IsCategoryOpen()) return false;
  library->GoToCategoryOverview();
  return true;
}

}  // namespace

void WindowManager::Update() {
  if (!Input::BackPressed()) return;
  // Counted before the press is handled, since handling it may change the label tested here.
  if (currentScreenName == ScreenName::NormalColoring) AnalyticsHandler::SetHardwareBackButtonAtNormalColoringUsed();
  handleBackButton();
}

// One press does one thing: it closes popups, or else answers an open question, or else steps back
// on the screen. The early returns leave `lastFrameBackbuttonPressed` as it was, so closing a
// popup does not start the guard time for quitting.
void WindowManager::handleBackButton() {
  Log::Info("[bb]  active screen = {}, ", NameOf(activeScreen));
  Log::Info("WindowManager: BackButton");
  if (!Application::IsFocused() || privacyPolicyPopup->ActiveSelf()) return;
  if (PopupScreen::IsAnyOpen()) {
    PopupManager::Instance()->CloseAllPopups();
    return;
  }
  if (const auto questions = PopupController::Instance(); questions->PUView->IsPopupShown()) {
    questions->HandlePressX();
    return;
  }
  StepBack();
  // Set after `StepBack`, because `LeaveApp` measures the frames since the previous press; set
  // earlier, that gap would be 0 and no press could quit.
  lastFrameBackbuttonPressed = Time::FrameCount();
}

void WindowManager::StepBack() {
  switch (activeScreen) {
    case ScreenType::index:
      // Only the simple theme shows categories on the index; otherwise the one left open is out of sight.
      if (!SettingsTheme::IsSimpleTheme || !CloseOpenCategory()) LeaveApp();
      break;
    case ScreenType::selectcoloringpage:
      if (!CloseOpenCategory()) SwitchToPage(ScreenType::index);
      break;
    case ScreenType::selectsaveddrawingpage:
      SwitchToPage(ScreenType::index);
      break;
    case ScreenType::canvas:
      StepBackOnCanvas();
      break;
    case ScreenType::MandalCreator:
      MandalaCreator::Instance()->handleHomeButtonWhenCreating();
      break;
    case ScreenType::PostProcessing:
      Log::Info("[bb] go back");
      if (currentPostProcessing) PostProcessView::Instance()->GoBackToPreviousScreen();
      break;
  }
}

void WindowManager::StepBackOnCanvas() {
  if (StampManager::Instance()->IsStampInEditMode()) {
    StampManager::Instance()->DeactivateStampEditMode(false, true);
  } else if (TextManager::Instance()->IsTextInEditMode()) {
    TextManager::Instance()->DeactivateTextEditMode(false, true);
  } else {
    OnBackToIndexByBackButton();
  }
}

// A promotion that gets shown takes the place of quitting. Say it shows at frame 1000: a press at
// 1010 is within the guard, so it may bring a promotion but cannot quit, while one at 1040 is 30
// frames later, skips the promotion and quits. A gap of exactly 20 still counts as a slip.
void WindowManager::LeaveApp() {
  const bool deliberate = Time::FrameCount() - lastFrameBackbuttonPressed > kGuardFrames;
  const bool hasSeenPromotion = closeByBackButtonTried && deliberate;
  if (!hasSeenPromotion && PopupManager::Instance()->handlePromoPopupMoment(PromoMoment::AppClose)) {
    closeByBackButtonTried = true;
  } else if (deliberate) {
    QuitApplication();
  }
}

}  // namespace tinsel
