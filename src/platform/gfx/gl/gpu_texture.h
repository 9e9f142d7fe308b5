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
  /// With its reduced copies down to `levels`, made from the bitmap on its way up, which spares the GPU a draw for
  /// each.
  explicit GpuTexture(const Bitmap& bitmap, int levels = 0);
  GpuTexture(const GpuTexture&) = delete;
  ~GpuTexture();

  void Write(int x, int y, const Bitmap& part);
  Bitmap Read(TextureFormat format);
  /// Whether some premultiplied texel does, band by band from the bottom up; it stops at the first that does.
  bool AnyTexel(bool (*does)(Color32));
  void Clear(Color color);

  /// Makes the reduced copies that such a binding reads, by drawing, and leaves the context as it was.
  void MakeLevels(const Sampling& sampling, int level);
  /// The premultiplied texels of a reduced copy that has been made, for a look at them.
  std::vector<Color32> ReadLevel(int level);
  /// Makes it the texture of `unit`. `level` is the reduced copy to read under `Mipmaps::WhenShrunk`; the copies must
  /// have been made.
  void BindForSampling(int unit, const Sampling& sampling, int level);
  /// The last reduced copy that such a binding reads.
  static int LastLevelRead(Vec2i size, const Sampling& sampling, int level);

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
  /// The picture and its reduced copies, which it makes on the way.
  void WriteWithLevels(const Bitmap& bitmap, int levels);
  unsigned Framebuffer();

  std::shared_ptr<SpareTextures> spares = SpareTextures::Shared();
  Vec2i size;
  unsigned texture = 0, framebuffer = 0, stencil = 0;
  int reducedLevels = 0;  // How many are up to date.
  int definedLevels = 0;  // How many have room.
};

}  // namespace tinsel
