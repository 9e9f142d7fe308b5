#pragma once

#include "platform/scene/component.h"
#include "screens/screen_type.h"

namespace tinsel {

/// Decides which buttons of a top bar show. On the canvas OK is offered while finishing would keep something of the
/// user's: at once for a reopened work that shows any, and on a new page from the first fill, line, stamp or text that
/// can be seen, for as long as one can.
class TopBarView : public Component {
 public:
  Ref<SceneObject> OKButton, HomeButton, BackButton;

  void showOkButton(bool status);
  void handleGuiModeChange();

 private:
  void Awake() override;
  /// Whatever changed the drawing, and in whatever order it told of it.
  void LateUpdate() override { OfferOkIfWorthFinishing(); }
  void HandleScreenChange(ScreenType oldScreen, ScreenType newScreen);
  void OfferOkIfWorthFinishing();
};

/// A light on the OK button, which is on from the first change of the drawing until the canvas is cleared.
class OKButtonView : public Component {
 public:
  Ref<SceneObject> activeIndicator;

 private:
  void Awake() override;
  void setOkButtonActive(bool active);
};

}  // namespace tinsel
