/*
 * Switches the drawing tool and marks the button of the active one. Clicks end in SwitchTo, by way
 * of an advert moment for ToolSelectorController and UI2021ToolButtonView, and directly for
 * ToolButtonView. The click itself sets no mark: the marks follow the events of the drawer and the
 * eraser, so a change made elsewhere shows too. Buttons for the fill tool also hide themselves on
 * a clear page.
 */
#include "colouring_ui/tool_buttons.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "colouring_ui/after_advert.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "library/coloring_page_model.h"
#include "overlays/stamp_controller.h"

namespace tinsel {
namespace {

void SwitchTo(DrawingModes mode) {
  DrawerMain& drawer = *DrawerMain::Instance();
  // Each of the four modes is told whether it is the wanted one, so the other three are switched
  // off in the same go.
  drawer.ChangeDrawingModeToLine(mode == DrawingModes::line);
  drawer.ChangeDrawingModeToFill(mode == DrawingModes::fill);
  drawer.ChangeDrawingModeToStamp(mode == DrawingModes::stamp);
  drawer.ChangeDrawingModeToText(mode == DrawingModes::text);
}

/// Whoever asks for the stamps should not see them trickle in.
void SwitchAndCompletePanel(DrawingModes mode) {
  SwitchTo(mode);
  if (mode == DrawingModes::stamp) StampController::Instance()->SetSlowLoad(false);
}

void SwitchAfterAdvert(DrawingModes mode) {
  // The mode is copied into the callback, which may run after this function has returned.
  AfterAdvert(InterstitialMoments::SwitchDrawingTool, [mode] { SwitchAndCompletePanel(mode); });
}

/// Whether a tool's button is marked: while the eraser is on, only the eraser's is.
bool IsMarked(DrawingModes mode) {
  return mode == DrawerMain::Instance()->ActiveDrawingMode() && !BottomBarController::Instance()->EraserActivated();
}

/// Calls `mark` whenever the marks of the tools may change.
void FollowMarks(Component& button, const std::function<void()>& mark) {
  // IsMarked depends on both the tool and the eraser, so following the tool alone would leave
  // stale marks when the eraser goes on or off.
  DrawerMain::OnChangeDrawingTool.Add(&button, mark);
  BottomBarController::OnEraserEnabled.Add(&button, mark);
  BottomBarController::OnEraserDisabled.Add(&button, mark);
}

}  // namespace

bool IsFillToolOffered() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  // With no page open, the fill tool counts as offered.
  return !page || !page->IsClearColoringPage();
}

void ToolSelectorController::ChangeDrawingModeToFill() { SwitchAfterAdvert(DrawingModes::fill); }
void ToolSelectorController::ChangeDrawingModeToLine() { SwitchAfterAdvert(DrawingModes::line); }
void ToolSelectorController::ChangeDrawingModeToStamp() { SwitchAfterAdvert(DrawingModes::stamp); }
void ToolSelectorController::ChangeDrawingModeText() { SwitchAfterAdvert(DrawingModes::text); }

void ToolButtonView::Awake() {
  handleDrawingModeChange(DrawerMain::Instance()->ActiveDrawingMode());
  DrawerMain::OnDrawingModeChange.Add(this, &ToolButtonView::handleDrawingModeChange);
  FollowMarks(*this, [this] { handleDrawingModeChange(DrawerMain::Instance()->ActiveDrawingMode()); });
  // Only the fill tool depends on the kind of page, so the other buttons need not watch for new
  // drawings.
  if (modeOfThisButton != DrawingModes::fill) return;
  Coloring::OnStartNewDrawing.Add(this, &ToolButtonView::hideIfCurrentPageIsClearPage);
  hideIfCurrentPageIsClearPage();
}

void ToolButtonView::HandleClickOnThisButton() { SwitchTo(modeOfThisButton); }

void ToolButtonView::handleDrawingModeChange(DrawingModes mode) {
  // IsMarked compares with the drawer's own mode, so a mode that is passed in but not active there
  // marks nothing.
  activeIndicator->SetActive(mode == modeOfThisButton && IsMarked(mode));
}

void ToolButtonView::hideIfCurrentPageIsClearPage() { Object().SetActive(IsFillToolOffered()); }

void UI2021ToolButtonView::Start() {
  setActiveIndicator();
  FollowMarks(*this, [this] { setActiveIndicator(); });
  if (DrawingMode != DrawingModes::fill) return;
  Coloring::OnStartNewDrawing.Add(this, [this] { ActivateButton(IsFillToolOffered()); });
  ActivateButton(IsFillToolOffered());
}

void UI2021ToolButtonView::ClickThisButton() {
  AfterAdvert(InterstitialMoments::SwitchDrawingTool, [this] { SwitchDrawingTool(); });
}

void UI2021ToolButtonView::SwitchDrawingTool() {
  // Runs inside the AfterAdvert callback, so the block on input is left as it is until then.
  UI2020MainController::Instance()->BlockColoringUserInput(false);
  SwitchAndCompletePanel(DrawingMode);
}

void UI2021ToolButtonView::ActivateButton(bool status) { Object().SetActive(status); }

void UI2021ToolButtonView::setActiveIndicator() { activeIndicator->SetActive(IsMarked(DrawingMode)); }

}  // namespace tinsel
