#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/gfx/gl/spare_textures.h"
#include "platform/gfx/sampling.h"

namespace tinsel {

/// The OpenGL objects behind a `Texture`. Every format is held as premultiplied RGBA, so that any can be drawn into.
class GpuTexture {
 public:
  /// A blank one.
  GpuTexture(Vec2i size, TextureFormat format);
  explicit GpuTexture(const Bitmap& bitmap);
  GpuTexture(const GpuTexture&) = delete;
  ~GpuTexture();

  void Write(int x, int y, const Bitmap& part);
  Bitmap Read(TextureFormat format);
  void Clear(Color color);

  /// Makes it the texture of `unit`. `level` is the reduced copy to read under `Mipmaps::WhenShrunk`.
  void BindForSampling(int unit, const Sampling& sampling, int level);

  /// Makes it what is drawn into, with the viewport over all of it.
  void BindAsTarget();

  /// A cleared stencil buffer is attached only for as long as one is needed, because without one a software renderer
  /// can skip whatever lies under an opaque shape.
  void AttachStencil();
  void DetachStencil();

  /// Copies the picture unscaled into the window's framebuffer, and fills the rest of that with `surround`.
  void CopyToWindow(Vec2i position, Color surround);

 private:
  void Allocate(TextureFormat format);
  unsigned Framebuffer();

  std::shared_ptr<SpareTextures> spares = SpareTextures::Shared();
  Vec2i size;
  unsigned texture = 0, framebuffer = 0, stencil = 0;
  int reducedLevels = 0;  // How many are up to date.
};

}  // namespace tinsel
