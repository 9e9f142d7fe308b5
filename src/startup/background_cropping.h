#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// Sizes the picture on its object to cover a rectangle, which should be as high as the picture's texture.
class BackgroundCropping : public Component {
 public:
  Ref<Transform> loadingTransform;

  void SetBackgroundImage();

 private:
  void Start() override { SetBackgroundImage(); }
};

}  // namespace tinsel
