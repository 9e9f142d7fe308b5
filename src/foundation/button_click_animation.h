#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace tinsel {

/// Answers a click on its object's button, or a change of its toggle, with a punch or with another picture.
class ButtonClickAnimation : public Component {
 public:
  enum class AnimationType { Punch = 0, Spriteswap = 1 };

  AnimationType selectedAnimation = AnimationType::Punch;
  Vec2 punchStrength{-0.05f, -0.05f};
  Ref<SceneObject> NormalImage, PressedImage;
  bool ResetToNormalAfterScreenChange = false;

 protected:
  void Awake() override;
  void OnDisable() override { ShowPressed(false); }

 private:
  void HandleClick();
  void StartPunch();
  void ShowPressed(bool pressed);

  Tween buttonAnimationSequence;
};

}  // namespace tinsel
