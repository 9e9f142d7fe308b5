/*
 * Runs the mode of the interface around the canvas and the ways out of it. SetGuiForMode is the
 * one place that sets the mode: it adjusts drawing, zoom, picture frame and top bars, stores the
 * mode and then tells the listeners. Changes of screen arrive through WindowManager's events and
 * set the mode without animation, while going to sharing and back is animated. The home button
 * goes through HandleGoHomeWhileColoring, which leaves, asks or saves, depending on the screen,
 * the settings and whether the drawing needs saving.
 */
#include "colouring_ui/ui2020_main_controller.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "creator/coloring_page_store.h"
#include "engagement/review_rate_manager.h"
#include "finishing/picture_frame_view.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "overlays/text_controller.h"
#include "screens/popup_controller.h"
#include "screens/popup_screen.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

WindowManager& Windows() { return *WindowManager::instance(); }

}  // namespace

void UI2020MainController::Awake() {
  enableOrDisableColoringGUI();
  // When a change of screens builds the interface, the label may still be the old screen's.
  const bool creating = Windows().ActiveScreen() == ScreenType::MandalCreator;
  SetGuiForMode(creating ? GUIMode::MandalaCreation : GUIMode::Coloring, false);

  WindowManager::OnBeforeScreenChange.Add(this, &UI2020MainController::handleScreenChange);
  WindowManager::OnAfterScreenChangeAnimation.Add(this, &UI2020MainController::handleAfterScreenAnimation);
  WindowManager::OnBackToIndexByBackButton.Add(this, &UI2020MainController::handleBackButtonWhileColoring);
}

void UI2020MainController::Initialize() {
  // Keeps a second call from loading the templates and adding the bottom bar's handler again.
  if (isInitDone) return;
  textCont->loadTextTemplates();
  Coloring::OnStartNewDrawing.Add(bottomBarController.Get(), &BottomBarController::handleDrawingStart);
  isInitDone = true;
}

void UI2020MainController::SetGuiForMode(GUIMode mode, bool showAsAnimation) {
  DrawerMain::Instance()->SetDrawingEnabled(mode != GUIMode::ShareOnFinish);

  ZoomController& zoom = *ZoomController::Instance();
  if (mode == GUIMode::ShareOnFinish) {
    // The callback asks for the mode anew, since it may have changed during the animation. If the
    // user has gone back to the drawing by then, the mode is Coloring and the frame stays hidden,
    // where a plain true would lay it over the canvas.
    zoom.AnimateToSmall([] { PictureFrameView::SetVisibility(ActiveGuiMode() == GUIMode::ShareOnFinish); });
  } else {
    showAsAnimation ? zoom.AnimateToZoomOut(false) : zoom.ZoomOut();
    PictureFrameView::SetVisibility(false);
  }

  const bool withProgress = WantsProgressBar(mode);
  TopBar->SetActive(!withProgress);
  TopBarWithProgress->SetActive(withProgress);

  DrawerMain::DeselectStampAndText();
  // Stored before the event, because the listeners get no argument: TopBarView, for one, reads
  // ActiveGuiMode in its handler.
  activeGuiMode = mode;
  OnGuiModeChange();
}

bool UI2020MainController::WantsProgressBar(GUIMode mode) {
  const ColoringPagePtr page = Coloring::CurrentPage();
  // Returns before the setting is read, so a blank sheet opened first settles nothing. The next
  // page that could show progress reads the setting, and later ones keep that answer.
  if (mode != GUIMode::Coloring || !page || page->IsClearColoringPage()) return false;
  if (!useTopBarWithProgress) {
    useTopBarWithProgress = RemoteSettings::Settings().UseProgressBar;
    if (*useTopBarWithProgress) Log::Info("[][][] first init of drawinf ui with progressbar");
  }
  return *useTopBarWithProgress;
}

void UI2020MainController::enableOrDisableColoringGUI() {
  const ScreenType screen = Windows().ActiveScreen();
  MasterContainer->SetActive(screen == ScreenType::canvas || screen == ScreenType::MandalCreator);
}

void UI2020MainController::handleScreenChange(ScreenType, ScreenType toScreen) {
  // The bars stay while the index slides over them.
  if (toScreen == ScreenType::index) return;
  enableOrDisableColoringGUI();
  if (toScreen == ScreenType::MandalCreator) SetGuiForMode(GUIMode::MandalaCreation, false);
  // PostProcessing is given Coloring too, which ends ShareOnFinish along with its picture frame
  // and small zoom.
  if (toScreen == ScreenType::canvas || toScreen == ScreenType::PostProcessing) SetGuiForMode(GUIMode::Coloring, false);
}

void UI2020MainController::handleAfterScreenAnimation(ScreenName, ScreenName toScreen) {
  // Makes up for the early return in handleScreenChange: with the slide to the index over, the
  // bars no longer have to stay.
  if (toScreen == ScreenName::Index) enableOrDisableColoringGUI();
}

// Runs on losing focus as well as on gaining it. The small zoom and the frame are put in place
// directly, without waiting for the callback of an animation as SetGuiForMode does.
void UI2020MainController::OnApplicationFocus(bool) {
  if (ActiveGuiMode() != GUIMode::ShareOnFinish) return;
  ZoomController::Instance()->GoToSmallDirectly();
  PictureFrameView::SetVisibility(true);
}

void UI2020MainController::GotoShareOnFinish() {
  ReviewRateManager::Instance()->TryInAppReview(ReviewRateManager::InAppReviewMoment::FinishScreen, 0,
                                                ScreenName::Unknown);
  DrawerMain::DeselectStampAndText();
  SetGuiForMode(GUIMode::ShareOnFinish, true);
}

void UI2020MainController::GoToPostProcessing() {
  DrawerMain::DeselectStampAndText();
  Windows().SwitchToPage(ScreenType::PostProcessing);
}

void UI2020MainController::GoBackToDrawingFromShareOnFinish() { SetGuiForMode(GUIMode::Coloring, true); }

void UI2020MainController::GoHomeAfterFinish() { Windows().CanvasToIndex(); }

void UI2020MainController::HandleGoHomeWhileColoring() {
  // A question already on the screen has to be answered first, so pressing home or back again does
  // not add another.
  if (PopupScreen::IsAnyOpen()) return;
  if (Windows().ActiveScreen() == ScreenType::MandalCreator) {
    ColoringPageStore::Instance()->TrySaveCreatedMandala();
  } else if (!SaveLoad::DrawingNeedsSaving()) {
    // Leaving finds nothing to save, and with nothing left of a work that this visit made takes what a pause kept.
    Windows().CanvasToIndex();
  } else if (RemoteSettings::Settings().showAskForSavePopup) {
    AskForSaveAndGoHomeWhileColoring();
  } else {
    saveAndGoHomeAfterHomeButtonClicked();
  }
}

void UI2020MainController::AskForSaveAndGoHomeWhileColoring() {
  PopupController::Instance()->ShowQuestionYesNo("Popup_title_save_mandala", "Popup_description_ask_save_coloringpage",
                                                 saveAndGoHomeAfterHomeButtonClicked,
                                                 dontSaveButGoHomeAfterHomeButtonClicked);
}

// Setting out for the index is what saves the drawing.
void UI2020MainController::saveAndGoHomeAfterHomeButtonClicked() {
  PopupController::Instance()->PUView->tryCloseCurrentlyOpenPopupInstantly();
  Windows().CanvasToIndex();
}

void UI2020MainController::dontSaveButGoHomeAfterHomeButtonClicked() {
  // Deselecting a stamp or text that was changed would call for a save again.
  DrawerMain::DeselectStampAndText();
  // Setting out for the index saves what needs saving, so the need is cleared after the
  // deselecting and before CanvasToIndex. In another order, work that the user chose not to keep
  // could be saved after all.
  DrawerMain::Instance()->SetBoolSaveNecessary(false);
  SaveLoad::DropWorkOfThisVisit();
  Windows().CanvasToIndex();
}

void UI2020MainController::handleBackButtonWhileColoring() {
  // Comes before the way home is chosen, so that a changed stamp or text counts when
  // DrawingNeedsSaving is asked.
  DrawerMain::DeselectStampAndText();
  if (Windows().ActiveScreen() == ScreenType::canvas && ActiveGuiMode() == GUIMode::ShareOnFinish) {
    GoBackToDrawingFromShareOnFinish();
  } else {
    HandleGoHomeWhileColoring();
  }
}

}  // namespace tinsel
