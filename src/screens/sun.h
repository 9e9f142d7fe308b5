#pragma once

#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

/// A decoration with an `Animator` of its own. A tap makes it and its clouds race, and the next calms them again.
class sun : public Component {
 public:
  Ref<Animator> Clouds;

  void turnFast() {
    const bool fast = Clouds->Speed() != kFastClouds;
    Clouds->SetSpeed(fast ? kFastClouds : 1);
    Object().Get<Animator>()->SetSpeed(fast ? kFastSun : 1);
  }

 private:
  static constexpr float kFastClouds = 15;
  static constexpr float kFastSun = 10;
};

}  // namespace tinsel
