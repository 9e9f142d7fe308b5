#pragma once

#include "platform/gfx/camera.h"

namespace tinsel {

/// While it is enabled, everything that its camera draws goes through a colour lookup table.
class RealTimeLutHelper : public ImageEffect {
 public:
  Camera& GetLutCamera() const;
  void SetLut(TexturePtr table);

  void OnRenderImage(const TexturePtr& source, const TexturePtr& destination) override;

 private:
  TexturePtr lut;
};

}  // namespace tinsel
