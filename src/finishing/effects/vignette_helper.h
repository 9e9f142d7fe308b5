#pragma once

#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

/// On the vignette's preview `Image`: lays that same vignette, in its colour and at its scale, over a picture.
class VignetteHelper : public Component {
 public:
  void Apply(const TexturePtr& source, const TexturePtr& finalTexture) const;
  void SetVisibility(bool enabled) const;
};

}  // namespace tinsel
