#pragma once

#include <span>

#include "platform/gfx/batch.h"

namespace tinsel {

class GpuTexture;

/// One trip to the GPU. It sets all the state that it depends on, so calls for different targets may interleave.
struct DrawCall {
  GpuTexture& target;
  Rect view;     ///< The part of the world that fills the target.
  Rect scissor;  ///< In whole pixels of the target.
  float pixelScale;

  const Material& material;
  Texture& texture;
  int level;
  bool blend;
  bool stencil;

  std::span<const Vertex> vertices;
  std::span<const std::uint32_t> indices;

  void Submit() const;
};

}  // namespace tinsel
