/*
 * Passes the controls of the tools panel on to the creator, the store, the main controller or the
 * canvas, and keeps the OK button and the segment slider in step with the creator. OnEnable reads
 * the state of both afresh, and an event updates OK as the design changes.
 */
#include "creator/creator_tools_view.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "creator/coloring_page_store.h"
#include "creator/mandala_creator.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace tinsel {
namespace {

MandalaCreator& Creator() { return *MandalaCreator::Instance(); }

}  // namespace

void CreatorToolsView::Awake() {
  MandalaCreator::OnCreatedMandalaReadyForColoring.Add(this, [this](bool ready) { OKButton->SetInteractable(ready); });
}

void CreatorToolsView::OnEnable() {
  OKButton->SetInteractable(Creator().IsMandalaAvailableForColoring());
  // Setting the slider's value can call HandleSlideChangeSegments just as a drag does. The flag
  // keeps the creator's own number from being sent back to it as if the user had changed it, so it
  // must be up before SetValue and down after it.
  changingSegmentsOnEnable = true;
  segmentSlider->SetValue(Creator().NumberOfSegments());
  changingSegmentsOnEnable = false;
}

void CreatorToolsView::HandleClickMirroredButton(bool toggleOn) { Creator().setDrawerToSymmetry(toggleOn); }
void CreatorToolsView::HandleClickFreehandButton(bool toggleOn) { Creator().setDrawerToFreehand(toggleOn); }
void CreatorToolsView::HandleClickStraightLineButton(bool toggleOn) { Creator().setDrawerToStraight(toggleOn); }
void CreatorToolsView::HandleClickEllipseButton(bool toggleOn) { Creator().setDrawerToEllipse(toggleOn); }
void CreatorToolsView::HandleClickDiamondButton(bool toggleOn) { Creator().setDrawerToSquare(toggleOn); }
void CreatorToolsView::HandleClickTriangleButton(bool toggleOn) { Creator().setDrawerToTriangle(toggleOn); }

void CreatorToolsView::HandleSlideChangeSegments(float segments) {
  if (!changingSegmentsOnEnable) Creator().SetNumberOfSegmentsFromSlider(segments);
}

void CreatorToolsView::HandleTouchUpAfterChangeSegments() { Creator().SetNumberOfSegmentsFromSliderEndDrag(); }

void CreatorToolsView::HandleClickOKButton() { ColoringPageStore::Instance()->TryCreateColoringPageFromMandala(); }
// On the creator's screen this leads to TrySaveCreatedMandala, and not to the question about
// saving a drawing.
void CreatorToolsView::HandleClickHomeButton() { UI2020MainController::Instance()->HandleGoHomeWhileColoring(); }
void CreatorToolsView::HandleClearButton() { DrawerMain::Instance()->askClear(); }

}  // namespace tinsel
