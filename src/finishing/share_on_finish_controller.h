#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace tinsel {

/// Shares the drawing that is open from a panel of the colouring screen.
class ShareOnFinishController : public Component {
 public:
  /// Each appears when the panel does, if the device offers its target.
  Ref<SceneObject> FBButton, WhatsAppButton, PrintButton;

  /// By a word of `SharingMethodOfWord`.
  void SharePageWithMethod(std::string_view method);
  void TryPuzzle();

 protected:
  void OnEnable() override;
};

/// Shows a puzzle button while the remote settings want it, from one screen change to the next.
class PuzzleBiutton : public Component {
 public:
  Ref<SceneObject> puzzleButton;

  void SetButtonOnScreenChange();

 protected:
  void Awake() override;
};

}  // namespace tinsel
