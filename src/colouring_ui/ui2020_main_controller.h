#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Runs the colouring screen's interface.
class UI2020MainController : public Singleton<UI2020MainController> {
 public:
  /// Its panel that takes every touch while colouring is held up.
  Ref<SceneObject> blockInputPanel;

  void BlockColoringUserInput(bool block) {
    if (blockInputPanel) blockInputPanel->SetActive(block);
  }
};

}  // namespace tinsel
