/*
 * Resizes the object's transform so that its picture fills the loading area.
 */
#include "startup/background_cropping.h"

#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace tinsel {

void BackgroundCropping::SetBackgroundImage() {
  const TexturePtr texture = Object().Get<Image>()->GetTexture();
  if (!texture) return;
  const Vec2 picture = texture->Size();
  const Vec2 room = loadingTransform->Size();
  // A picture of 1000 by 2000 in a room 1200 wide becomes 1200 by 2400.
  GetTransform().SetSize(picture.x >= room.x ? Vec2{picture.x, room.y} : picture * (room.x / picture.x));
}

}  // namespace tinsel
