#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// In the 2020 layout a button of the palette row grows to `scale` when it is selected, and shrinks back afterwards.
void SwellWhileSelected(Transform& button, bool selected, float scale);

/// The button for a custom colour, which is marked while that colour is the current one.
class RainbowButtonView : public Component {
 public:
  Ref<SceneObject> ActiveIndicator;

  void SetActive(bool active);

 private:
  bool isActive = false;
};

}  // namespace tinsel
