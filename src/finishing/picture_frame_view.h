#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// The frame around a finished drawing.
class PictureFrameView : public Component {
 public:
  static void SetVisibility(bool /*enabled*/) {}
};

}  // namespace tinsel
