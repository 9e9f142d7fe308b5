#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// Turns its object a little and back.
class undoClickShow : public Component {
 public:
  /// Does nothing while the last turn is still under way.
  void showRotateAndBack();

 private:
  bool previousCompleted = true;
};

/// Undoes the last step. In the 2020 layout the button only appears once there is one.
class UndoButtonView : public Component {
 public:
  Ref<SceneObject> undoButton;
  Ref<undoClickShow> Arrow;

  void HandleUndoClick();

 private:
  void Awake() override;
  void showUndoButton();
};

}  // namespace tinsel
