#pragma once

#include "platform/scene/component.h"

namespace tinsel {

class UI2020MainController;

/// What the three buttons of a top bar do.
class TopBarController : public Component {
 public:
  Ref<UI2020MainController> mainController;

  void HomeButtonClicked();
  /// Saves the drawing, and goes on to the effects screen or to sharing; with nothing drawn, or from sharing, home.
  void OKButtonClicked() { StartRoutine(ProcessOkButton()); }
  void HandleBackButtonWhileInFinishScreen();

 private:
  Routine ProcessOkButton();
};

}  // namespace tinsel
