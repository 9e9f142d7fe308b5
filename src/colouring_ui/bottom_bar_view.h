#pragma once

#include "colouring_ui/ui2020_main_controller.h"

namespace tinsel {

/// Shows the one part of the bottom bar that belongs to the interface's mode.
class BottomBarView : public Component {
 public:
  Ref<SceneObject> ColoringGUI, CreateMandalaGUI, ShareOnFinishGUI;

 private:
  void Awake() override {
    ShowPartOfMode();
    UI2020MainController::OnGuiModeChange.Add(this, &BottomBarView::ShowPartOfMode);
  }

  void ShowPartOfMode() {
    using enum UI2020MainController::GUIMode;
    const auto mode = UI2020MainController::ActiveGuiMode();
    ColoringGUI->SetActive(mode == Coloring);
    CreateMandalaGUI->SetActive(mode == MandalaCreation);
    ShareOnFinishGUI->SetActive(mode == ShareOnFinish);
  }
};

}  // namespace tinsel
