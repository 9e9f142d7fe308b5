#pragma once

#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;

/// Holds the finished picture in the place of the drawing while it is captured with its frame.
class FinalRenderedImage : public Component {
 public:
  Ref<Image> finalImage;

  void SetVisibility(bool enabled) const;
  void SetImage(const TexturePtr& texture) const;
  void SetImage(SpritePtr sprite) const;
  void ClearImage() const { SetImage(SpritePtr{}); }

 protected:
  void Awake() override { SetVisibility(false); }
};

}  // namespace tinsel
