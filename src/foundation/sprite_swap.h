#pragma once

#include "platform/core/color.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;

/// Switches an image between an active and an inactive look. It starts inactive whenever it is enabled.
class SpriteSwap : public Component {
 public:
  /// Holds the image; none means this component's own object.
  Ref<SceneObject> imageSceneObject;
  SpritePtr inActiveSprite, activeSprite;
  Color inactiveColor = kWhite, activeColor = kWhite;
  bool setInactiveOnLoseFocus = false;

  void SetActive(bool setInactiveOnFocusLose);
  void SetInActive();
  void Swap() { SetActive(true); }

 protected:
  void Awake() override;
  void OnEnable() override { SetInActive(); }
  void OnDisable() override { SetInActive(); }
  void OnApplicationFocus(bool) override;

 private:
  void Show(const SpritePtr& sprite, Color color);

  Ref<Image> imgIcon;
};

}  // namespace tinsel
