/*
 * Shows and hides the home, back and OK buttons as the screen, the interface mode and the drawing
 * change. Events handle the changes of screen and mode, while LateUpdate calls
 * OfferOkIfWorthFinishing to follow the drawing itself. The light on OK is run apart from that, by
 * undo entries and clearing.
 */
#include "colouring_ui/top_bar_view.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "creator/mandala_creator.h"
#include "foundation/text_tools.h"
#include "library/coloring_page_model.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

using GUIMode = UI2020MainController::GUIMode;

// Without a page in hand the answer is false.
bool IsSavedWorkOpen() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  return page && page->IsSavedDrawing();
}

}  // namespace

void TopBarView::Awake() {
  MandalaCreator::OnCreatedMandalaReadyForColoring.Add(this, &TopBarView::showOkButton);
  // After the change, so that the page in hand is the new one, whichever bar woke first.
  WindowManager::OnAfterScreenChange.Add(this, &TopBarView::HandleScreenChange);
  UI2020MainController::OnGuiModeChange.Add(this, &TopBarView::handleGuiModeChange);
}

void TopBarView::HandleScreenChange(ScreenType, ScreenType newScreen) {
  // A design that is ready brings OK back through OnCreatedMandalaReadyForColoring.
  if (newScreen == ScreenType::MandalCreator) showOkButton(false);
  if (newScreen != ScreenType::canvas) return;
  Log::Info("[test] is saved drawing: {}", TrueOrFalse(IsSavedWorkOpen()));
  OfferOkIfWorthFinishing();
}

void TopBarView::handleGuiModeChange() {
  Log::Info("UI2020: handleGuiModeChange ");
  const GUIMode mode = UI2020MainController::ActiveGuiMode();
  HomeButton->SetActive(mode != GUIMode::ShareOnFinish);
  BackButton->SetActive(mode == GUIMode::ShareOnFinish);
  // OK is hidden here for the other modes, because OfferOkIfWorthFinishing returns early in them
  // and would leave the button as it was.
  if (mode != GUIMode::Coloring) showOkButton(false);
  OfferOkIfWorthFinishing();
}

void TopBarView::OfferOkIfWorthFinishing() {
  if (WindowManager::instance()->ActiveScreen() != ScreenType::canvas ||
      UI2020MainController::ActiveGuiMode() != GUIMode::Coloring) {
    return;
  }
  // What can be seen, not what can be undone: an eraser's touch leaves an entry and nothing to keep.
  const bool isWorthFinishing = DrawerMain::Instance()->HoldsUsersWork();
  // LateUpdate brings this here again and again, so the button is set, and the log written, only
  // when the answer changes.
  if (OKButton->ActiveSelf() != isWorthFinishing) showOkButton(isWorthFinishing);
}

void TopBarView::showOkButton(bool status) {
  Log::Info("UI2020: set OK button {}", TrueOrFalse(status));
  OKButton->SetActive(status);
}

void OKButtonView::Awake() {
  setOkButtonActive(false);
  // Any undo entry lights it, even an eraser's, for which OfferOkIfWorthFinishing may keep OK
  // itself hidden.
  DrawerMain::OnAddToUndoStack.Add(this, [this] { setOkButtonActive(true); });
  DrawerMain::OnClearColoringPage.Add(this, [this] { setOkButtonActive(false); });
}

void OKButtonView::setOkButtonActive(bool active) { activeIndicator->SetActive(active); }

}  // namespace tinsel
