/*
 * Switches the parts of the bar as the drawing mode changes, applies the remotely chosen colour
 * method when drawing starts, and runs the eraser. The eraser has no flag of its own: the
 * indicator's active state is the state, so it has to be changed through SetErasing, which tells
 * both drawers as well. Events from the rest of the interface put the eraser away, and either
 * bring back the swatch that was active before it or leave the selection to a newly chosen colour.
 */
#include "colouring_ui/bottom_bar_controller.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "canvas/fill_drawer.h"
#include "canvas/line_drawer.h"
#include "colouring_ui/colours/main_color_selector_controller.h"
#include "colouring_ui/colours/palette_arrangement.h"
#include "colouring_ui/colours/rainbow_button_view.h"
#include "colouring_ui/colours/specific_color_button.h"
#include "colouring_ui/colours/swatch_color_button_view.h"
#include "colouring_ui/styles/extend_bar_view.h"
#include "colouring_ui/tool_selector_view.h"
#include "library/coloring_page_model.h"
#include "platform/ui/layout.h"
#include "screens/popup_controller.h"
#include "screens/window_manager.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

// With a stamp or text tool ToggleEraser therefore changes nothing; only the screen change, which
// calls PutEraserAway directly, passes this check by.
bool CanErase(DrawingModes mode) { return mode == DrawingModes::fill || mode == DrawingModes::line; }

}  // namespace

void BottomBarController::Awake() {
  DrawerMain::OnDrawingModeChange.Add(this, &BottomBarController::SetGuiForCurrentDrawingMode);
  DrawerMain::OnColorChange.Add(this, &BottomBarController::HandleColorChanged);
  SubscribeEraserTriggers();
}

void BottomBarController::handleDrawingStart() {
  if (backButton) backButton->SetActive(false);

  RemoteDefinitions& remote = RemoteSettings::Settings();
  // The exchange returns the old value, so the palettes are arranged at the first start only,
  // while the groups are shown or hidden anew at every start.
  if (!std::exchange(isColorPickingMethodSet, true)) {
    // An unknown name is overwritten in the settings themselves, so later reads find a valid one
    // too.
    if (!ColorSelectMethod::Named(remote.colorSelectMethod)) remote.colorSelectMethod = "RainbowOnly";
    if (remote.colorSelectMethod != "RainbowOnly") {
      ArrangePalettes(primaryPaletteColors->GetTransform(), remote.PaletteOrder);
      rainbowButton->GetTransform().SetAsLastSibling();
      // Has to follow ArrangePalettes, because a named palette is accepted as the default only if
      // it is already shown.
      MarkDefaultPalette(primaryPaletteColors->GetTransform(), remote.PaletteDefault);
    }
  }

  const auto method = ColorSelectMethod::Named(remote.colorSelectMethod).value_or(ColorSelectMethod{});
  primaryColorMethodChangeButton->SetActive(method.canSwitch);
  primaryPaletteColors->SetActive(method.palettesFirst);
  primaryRainbowColors->SetActive(!method.palettesFirst);
  // Raised after the groups are switched: the palette buttons answer by selecting the default, and
  // only if their group is active.
  OnAfterPrimaryColorSetChanged();
}

void BottomBarController::HandleChangePrimaryColorsButton() {
  // Flipping both keeps exactly one on show, as handleDrawingStart leaves them in opposite states.
  for (const auto& group : {primaryPaletteColors, primaryRainbowColors}) group->SetActive(!group->ActiveSelf());
  OnAfterPrimaryColorSetChanged();
}

void BottomBarController::SetGuiForCurrentDrawingMode(DrawingModes mode) {
  Log::Info("UI2020: SetGuiForCurrentDrawingMode");
  const bool paints = mode == DrawingModes::line || mode == DrawingModes::fill;
  drawingTools->SetActive(paints);
  styleSettingsButton->SetActive(paints);
  stamps->SetActive(mode == DrawingModes::stamp);
  fonts->SetActive(mode == DrawingModes::text);

  // A blank sheet has no fill tool to go back to.
  const ColoringPagePtr page = Coloring::CurrentPage();
  const bool up = page && !page->IsClearColoringPage() && (mode == DrawingModes::stamp || mode == DrawingModes::text);
  MoveUndoButtonUp(up);
  if (backButton) backButton->SetActive(up);
}

// The button keeps the room between its place and the bar's upper edge that it has with the colours. Where the bar does
// not grow, or takes that place up with it, the button stays in its row.
void BottomBarController::MoveUndoButtonUp(bool up) {
  if (IsUI2021) return;
  Transform& undo = undoButton->GetTransform();
  // Taken once, before the first lift, so that repeated lifts start from the same place and do not
  // add up.
  if (!undoStartPosition) undoStartPosition = undo.AnchoredPosition();
  // The parts of the bar have just been switched, so the layout must settle before the rectangles
  // are measured.
  Layout::ForceLayout();
  const Transform& place = *undo.Parent();
  const float room = place.WorldRect().y - rtBottomBar->WorldRect().Max().y;
  if (!up) undoRoomAboveBar = room;
  // If the room was 20 with the colours and is 5 now, the lift is 15. Without an earlier
  // measurement the difference is 0, and the maximum keeps the button from ever being moved down.
  const float lift = up ? std::max(0.f, undoRoomAboveBar.value_or(room) - room) : 0;
  // The lift is in world units and the anchored position in the parent's, so a lift of 15 under a
  // scale of 0.5 becomes 30.
  undo.SetAnchoredPosition(*undoStartPosition + Vec2{0, lift / place.LossyScale().y});
}

void BottomBarController::ShowBarForTextTool(std::string_view bar) {
  if (DrawerMain::Instance()->ActiveDrawingMode() != DrawingModes::text) return;
  const bool colours = bar == "colorbar";
  drawingTools->SetActive(colours);
  fonts->SetActive(!colours);
  stamps->SetActive(false);
  styleSettingsButton->SetActive(false);
  const ColoringPagePtr page = Coloring::CurrentPage();
  if (backButton) backButton->SetActive(!colours && page && !page->IsClearColoringPage());
}

void BottomBarController::GoBackToFillTool() { DrawerMain::Instance()->ChangeDrawingModeToFill(true); }

void BottomBarController::HandleRainbowButtonClick(RainbowButtonView& button) {
  // The previous button goes out before it is forgotten, since HandleColorChanged reaches only the
  // current one.
  if (currentRainbowButton && currentRainbowButton.Get() != &button) currentRainbowButton->SetActive(false);
  currentRainbowButton = button;
  PopupController::Instance()->ShowColorPickerPopup(DrawerMain::Instance()->CurColor(),
                                                    [this](Color color) { HandleColorSelectedByColorPicker(color); });
}

void BottomBarController::HandleColorSelectedByColorPicker(Color newColor) {
  DrawerMain::Instance()->ChangeCurColor(newColor);
  // Comes after the colour is set, because HandleColorChanged switches this button off on a colour
  // change and could otherwise undo it.
  currentRainbowButton->SetActive(true);
}

void BottomBarController::HandleColorChanged() {
  if (currentRainbowButton) currentRainbowButton->SetActive(false);
}

void BottomBarController::SubscribeEraserTriggers() {
  const auto backToTheColour = [this] { DisableEraserIfEnabled(true); };
  PopupView::OnOpenPopup.Add(this, backToTheColour);
  DrawerMain::OnUndoDrawingAction.Add(this, backToTheColour);
  EyeDropper::OnEyeDropperActivated.Add(this, backToTheColour);
  // The handlers outlive this function, so they copy the local lambda; a reference to it would
  // dangle.
  ToolSelectorView::ToolsMenuShow.Add(this, [=](bool shown) {
    if (shown) backToTheColour();
  });
  ExtendBarView::OnExtendBarShow.Add(this, [=](ExtendBarView::extendBarCurrentStatus status) {
    if (status != ExtendBarView::extendBarCurrentStatus::Closed) backToTheColour();
  });
  // Whatever the tool, or the next page could begin with the eraser.
  WindowManager::OnBeforeScreenChange.Add(this, [this] { PutEraserAway(true); });

  // The user has just chosen another colour, and bringing the old swatch back would compete with
  // that choice.
  const auto onToANewColour = [this] { DisableEraserIfEnabled(false); };
  SpecificColorButtonController::OnSpecificColorButtonClicked.Add(this, onToANewColour);
  MainColorSelectorController::OnChangePrimaryColor.Add(this, onToANewColour);
  SwatchColorButtonView::OnSwatchButtonActivated.Add(this, onToANewColour);
}

void BottomBarController::ToggleEraser() { EraserActivated() ? DisableEraserIfEnabled(true) : ActivateEraser(); }

void BottomBarController::ActivateEraser() {
  if (!CanErase(DrawerMain::Instance()->ActiveDrawingMode())) return;
  SetErasing(true);
  SpecificColorButtonController::DeactivateAllSpecificButtons();
  // Kept so that PutEraserAway can make it active again. It is null if no swatch was active, and
  // then nothing is restored.
  activatedSwatchButtonBeforeEraser = SwatchColorButtonView::CurrentlyActiveSwatchButtonView();
  if (activatedSwatchButtonBeforeEraser) activatedSwatchButtonBeforeEraser->ShowInactive();
  OnEraserEnabled();
}

void BottomBarController::DisableEraserIfEnabled(bool activateSwatchButtonIfActivatedBefore) {
  if (CanErase(DrawerMain::Instance()->ActiveDrawingMode())) PutEraserAway(activateSwatchButtonIfActivatedBefore);
}

void BottomBarController::PutEraserAway(bool restoreSwatch) {
  // Many events lead here, and this check lets OnEraserDisabled fire only when the eraser really
  // was on.
  if (!EraserActivated()) return;
  SetErasing(false);
  // The eraser is already off and the field is emptied before MakeActive runs, so an event from
  // the swatch that leads back here ends at the check above.
  const auto swatch = std::exchange(activatedSwatchButtonBeforeEraser, nullptr);
  if (restoreSwatch && swatch) swatch->MakeActive();
  OnEraserDisabled();
}

// Both drawers are told whichever tool is active, so a change between fill and line finds them in
// agreement.
void BottomBarController::SetErasing(bool on) {
  eraserActiveIndicator->SetActive(on);
  FillDrawer::Instance()->SetEraserActivated(on);
  LineDrawer::Instance()->SetEraserActivated(on);
}

}  // namespace tinsel
