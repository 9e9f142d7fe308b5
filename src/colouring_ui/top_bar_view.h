#pragma once

#include "platform/scene/component.h"
#include "screens/screen_type.h"

namespace tinsel {

/// Decides which buttons of a top bar show. OK appears once there is something to finish.
class TopBarView : public Component {
 public:
  Ref<SceneObject> OKButton, HomeButton, BackButton;

  void showOkButton(bool status);
  void handleGuiModeChange();

 private:
  void Awake() override;
  void HandleScreenChange(ScreenType oldScreen, ScreenType newScreen);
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
