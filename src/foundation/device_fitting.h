#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// Makes the way that a finger moves before it drags the same length on every display.
class SetDragTreshold : public Component {
 protected:
  void Start() override;
};

/// Hides its object on systems that are too old for it.
class DisableForAndroidVersion : public Component {
 public:
  int minAndroidAPILevel = 0;

 protected:
  void OnEnable() override;
};

}  // namespace tinsel
