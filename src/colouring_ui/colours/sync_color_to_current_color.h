#pragma once

#include "canvas/drawer_main.h"
#include "platform/ui/image.h"

namespace tinsel {

/// Tints the image with the drawing colour, now and after every change.
inline void FollowCurrentColor(Image& image) {
  const auto tint = [&image] { image.SetColor(DrawerMain::Instance()->CurColor()); };
  tint();
  DrawerMain::OnColorChange.Add(&image, tint);
}

/// The same for an image of a scene.
class SyncColorToCurrentColor : public Component {
 public:
  Ref<Image> targetImage;

 private:
  void Awake() override { FollowCurrentColor(*targetImage); }
};

}  // namespace tinsel
