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

bool IsSavedWorkOpen() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  return page && page->IsSavedDrawing();
}

}  // namespace

void TopBarView::Awake() {
  MandalaCreator::OnCreatedMandalaReadyForColoring.Add(this, &TopBarView::showOkButton);
  // After the change, so that the rule for saved work comes after the mode's, whichever bar woke first.
  WindowManager::OnAfterScreenChange.Add(this, &TopBarView::HandleScreenChange);
  UI2020MainController::OnGuiModeChange.Add(this, &TopBarView::handleGuiModeChange);
  // Every change can be undone, so OK comes with the first entry, not with the touch: a fill on a line changes
  // nothing, and a stamp or a text gets onto the page without any touch of the canvas.
  DrawerMain::OnAddToUndoStack.Add(this, [this] {
    if (UI2020MainController::ActiveGuiMode() == GUIMode::Coloring) OKButton->SetActive(true);
  });
}

void TopBarView::HandleScreenChange(ScreenType oldScreen, ScreenType newScreen) {
  if (newScreen == ScreenType::MandalCreator) showOkButton(false);
  if (newScreen != ScreenType::canvas) return;
  Log::Info("[test] is saved drawing: {}", TrueOrFalse(IsSavedWorkOpen()));
  showOkButton(IsSavedWorkOpen() || oldScreen == ScreenType::PostProcessing);
}

void TopBarView::handleGuiModeChange() {
  Log::Info("UI2020: handleGuiModeChange ");
  const GUIMode mode = UI2020MainController::ActiveGuiMode();
  HomeButton->SetActive(mode != GUIMode::ShareOnFinish);
  BackButton->SetActive(mode == GUIMode::ShareOnFinish);
  showOkButton(mode == GUIMode::Coloring && DrawerMain::Instance()->BoolSaveNecessary());
}

void TopBarView::showOkButton(bool status) {
  Log::Info("UI2020: set OK button {}", TrueOrFalse(status));
  OKButton->SetActive(status);
}

void OKButtonView::Awake() {
  setOkButtonActive(false);
  DrawerMain::OnAddToUndoStack.Add(this, [this] { setOkButtonActive(true); });
  DrawerMain::OnClearColoringPage.Add(this, [this] { setOkButtonActive(false); });
}

void OKButtonView::setOkButtonActive(bool active) { activeIndicator->SetActive(active); }

}  // namespace tinsel
