#pragma once

#include "platform/gfx/adjustments.h"
#include "platform/gfx/camera.h"

namespace tinsel {

/// Smooths the lines that its camera draws: a blur, and then a sharpening.
class LineAdjuster : public ImageEffect {
 public:
  float blurRadius = 2;
  float sharpness = 1;

  void OnRenderImage(const TexturePtr& source, const TexturePtr& destination) override {
    BlurTexture(source, destination, blurRadius);
    SharpenTexture(destination, destination, sharpness);
  }
};

}  // namespace tinsel
