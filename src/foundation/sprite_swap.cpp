/*
 * Puts a sprite and a colour on an image for each of two states, and can fall back to the inactive
 * one on a focus event.
 */
#include "foundation/sprite_swap.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace tinsel {

void SpriteSwap::Awake() { imgIcon = (imageSceneObject ? *imageSceneObject : Object()).Get<Image>(); }

void SpriteSwap::SetActive(bool setInactiveOnFocusLose) {
  Log::Info("SpriteSwap: SetActive");
  Show(activeSprite, activeColor);
  setInactiveOnLoseFocus = setInactiveOnFocusLose;
}

void SpriteSwap::SetInActive() {
  Log::Info("SpriteSwap: SetInActive");
  Show(inActiveSprite, inactiveColor);
}

void SpriteSwap::OnApplicationFocus(bool) {
  if (setInactiveOnLoseFocus) SetInActive();
}

void SpriteSwap::Show(const SpritePtr& sprite, Color color) {
  // Without an image, switching does nothing, though SetActive still stores its focus setting.
  if (!imgIcon) return;
  imgIcon->SetSprite(sprite);
  imgIcon->SetColor(color);
}

}  // namespace tinsel
