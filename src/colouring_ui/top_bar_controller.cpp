/*
 * Turns the taps on a top bar into steps of the main controller. OK runs as a routine that picks
 * one way on from the active screen, the interface mode, the canvas and the settings, and it saves
 * the drawing on the ways that lead to effects or sharing. While a popup is open, OK does nothing.
 */
#include "colouring_ui/top_bar_controller.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "creator/coloring_page_store.h"
#include "engagement/advertising_manager.h"
#include "engagement/analytics_handler.h"
#include "library/save_load.h"
#include "screens/popup_screen.h"
#include "screens/window_manager.h"
#include "startup/persistive_settings.h"

namespace tinsel {
namespace {

void SaveDrawing() { SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::Normal, true, false); }

}  // namespace

void TopBarController::HomeButtonClicked() {
  AnalyticsHandler::SetHomeBtnUsed();
  mainController->HandleGoHomeWhileColoring();
}

Routine TopBarController::ProcessOkButton() {
  if (PopupScreen::IsAnyOpen()) co_return;
  AnalyticsHandler::SetFinishBtnUsed();

  // Asked first, since a design in the creator goes to the store and must not reach the tests of
  // the canvas below.
  if (WindowManager::instance()->ActiveScreen() == ScreenType::MandalCreator) {
    ColoringPageStore::Instance()->TryCreateColoringPageFromMandala();
  } else if (UI2020MainController::ActiveGuiMode() == UI2020MainController::GUIMode::ShareOnFinish ||
             !DrawerMain::Instance()->HoldsUsersWork()) {
    // With nothing of the user's on the canvas there is nothing to finish.
    mainController->GoHomeAfterFinish();
  } else if (PersistiveSettings::UsePostProcessing()) {
    co_await Frames{1};
    SaveDrawing();
    // The drawing is saved before the advert is asked for, and the change to the effects screen
    // waits for the callback.
    AdvertisingManager::Instance()->ShowInterstitial(InterstitialMoments::BeforePostProcessing,
                                                     [this] { mainController->GoToPostProcessing(); });
  } else {
    SaveDrawing();
    mainController->GotoShareOnFinish();
  }
}

void TopBarController::HandleBackButtonWhileInFinishScreen() { mainController->GoBackToDrawingFromShareOnFinish(); }

}  // namespace tinsel
