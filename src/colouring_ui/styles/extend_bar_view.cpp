/*
 * Moves the two selector panels between their hidden and open heights, and tells listeners about
 * it. Toggle opens a selector, or closes it if it is already the open one; interruptions, a change
 * of mode and the tools menu all lead to HideAll. The status changes before a slide starts, while
 * a closing panel stays active until its slide is done.
 */
#include "colouring_ui/styles/extend_bar_view.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/after_advert.h"
#include "colouring_ui/interruptions.h"
#include "colouring_ui/tool_selector_view.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

using Status = ExtendBarView::extendBarCurrentStatus;

constexpr float kSlideSeconds = 0.2f;

/// From wherever the panel is, which may be half way through a slide in the other direction.
Tween SlideTo(Transform& panel, float y) {
  Tween::KillAllOf(panel);
  return TweenLocalMove(panel, {panel.LocalPosition().x, y}, kSlideSeconds);
}

}  // namespace

void ExtendBarView::Start() {
  OnInterruption(*this, [this] { HideAll(); });
  UI2020MainController::OnGuiModeChange.Add(this, &ExtendBarView::HideAll);
  DrawerMain::OnDrawingModeChange.Add(this, &ExtendBarView::HideAll);
  ToolSelectorView::ToolsMenuShow.Add(this, &ExtendBarView::HandleToolsMenuShow);
}

Transform& ExtendBarView::PanelOf(Status selector) const {
  return selector == Status::GradientSelector ? *gradientSelector : *linestyleSelector;
}

void ExtendBarView::Toggle(Status selector) {
  // A second click on the open selector closes it by way of an advert moment; the events
  // subscribed in Start close it directly.
  if (currentStatus == selector) return HideAfterInterstitial();
  currentStatus = selector;
  Transform& panel = PanelOf(selector);
  panel.Object().SetActive(true);
  // A panel that is still sliding shut turns round where it is; one at rest starts from the hidden
  // place.
  if (!Tween::IsTweening(panel)) panel.SetLocalPosition(hiddenPosition);
  SlideTo(panel, selector == Status::GradientSelector ? GradientBoxOutPosition.y : 0);
  OnExtendBarShow(selector);
}

void ExtendBarView::HideAfterInterstitial() {
  AfterAdvert(InterstitialMoments::ExtendBarCloseWhileColoring, [this] { HideAll(); });
}

void ExtendBarView::HideAll() {
  if (currentStatus == Status::Closed) return;
  Transform& panel = PanelOf(std::exchange(currentStatus, Status::Closed));
  SlideTo(panel, hiddenPosition.y).OnComplete([this, &panel] {
    panel.Object().SetActive(false);
    // The other selector may have been opened meanwhile.
    if (currentStatus == Status::Closed) OnExtendBarShow(Status::Closed);
  });
}

void ExtendBarView::HandleToolsMenuShow(bool status) {
  if (status) HideAll();
}

}  // namespace tinsel
