#include "platform/gfx/gl/gpu_texture.h"

#include <bit>

#include <GLES3/gl3.h>

#include "platform/gfx/block_compression.h"
#include "platform/gfx/gl/texels.h"

namespace tinsel {
namespace {

/// Textures are made and changed on a unit that no shader reads, so that doing so never disturbs a draw in the making.
void BindForChange(GLuint texture) {
  constexpr int kSpareUnit = 15;
  glActiveTexture(GL_TEXTURE0 + kSpareUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void Set(GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); }

void ClearFramebuffer(Color color) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Calls `use(firstRow, rows, texels)` for each band of a picture. A band stays in the processor's cache, where a
/// second copy of the whole picture would also have to be found room for.
void ForEachBand(Vec2i size, auto use) {
  constexpr int kTexelsOfABand = 2 * kBlockSide * kMaxPictureSide;
  const int bandRows = std::min(kTexelsOfABand / size.x / kBlockSide * kBlockSide, size.y);
  std::vector<Color32> texels(bandRows * size.x);
  for (int row = 0; row < size.y; row += bandRows) {
    const int rows = std::min(bandRows, size.y - row);
    use(row, rows, std::span(texels).first(rows * size.x));
  }
}

}  // namespace

GpuTexture::GpuTexture(Vec2i size, TextureFormat format) : size(size) {
  Allocate(format);
  Clear(kClear);
}

GpuTexture::GpuTexture(const Bitmap& bitmap) : size(bitmap.width, bitmap.height) {
  Allocate(bitmap.format);
  Write(0, 0, bitmap);
}

GpuTexture::~GpuTexture() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
  spares->Give(texture, size);
}

void GpuTexture::Allocate(TextureFormat format) {
  texture = spares->Take(size);
  const bool isNew = !texture;
  if (isNew) glGenTextures(1, &texture);
  BindForChange(texture);
  Set(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (isNew) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

  // Channels that the format lacks read the same whatever is drawn into them.
  const bool lacksColor = format == TextureFormat::Alpha8;
  const bool lacksAlpha = format == TextureFormat::RGB24 || format == TextureFormat::DXT1;
  Set(GL_TEXTURE_SWIZZLE_R, lacksColor ? GL_ALPHA : GL_RED);
  Set(GL_TEXTURE_SWIZZLE_G, lacksColor ? GL_ALPHA : GL_GREEN);
  Set(GL_TEXTURE_SWIZZLE_B, lacksColor ? GL_ALPHA : GL_BLUE);
  Set(GL_TEXTURE_SWIZZLE_A, lacksAlpha ? GL_ONE : GL_ALPHA);
}

unsigned GpuTexture::Framebuffer() {
  if (!framebuffer) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  return framebuffer;
}

void GpuTexture::Write(int x, int y, const Bitmap& part) {
  BindForChange(texture);
  // Blocks are opaque, so their pixels need no premultiplying.
  const auto unpack = part.format == TextureFormat::DXT1 ? DecompressRows : ToTexels;
  ForEachBand({part.width, part.height}, [&](int row, int rows, std::span<Color32> texels) {
    unpack(part, row, texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, part.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  });
  reducedLevels = 0;
}

Bitmap GpuTexture::Read(TextureFormat format) {
  Bitmap bitmap{size.x, size.y, format, Bytes(PictureBytes(size.x, size.y, format).value())};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  ForEachBand(size, [&](int row, int rows, std::span<Color32> texels) {
    glReadPixels(0, row, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    FromTexels(texels, bitmap, row);
  });
  return bitmap;
}

void GpuTexture::Clear(Color color) {
  BindAsTarget();
  ClearFramebuffer(color);
}

void GpuTexture::BindForSampling(int unit, const Sampling& sampling, int level) {
  const int smallest = int(std::bit_width(unsigned(std::max(size.x, size.y)))) - 1;
  const bool perPixel = sampling.mipmaps == Mipmaps::Always;
  const int lastLevel = perPixel ? smallest : std::min(level, smallest);

  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (lastLevel > reducedLevels) {
    reducedLevels = lastLevel;
    Set(GL_TEXTURE_MAX_LEVEL, lastLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
  }

  const GLint filter = sampling.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = sampling.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  Set(GL_TEXTURE_MAG_FILTER, filter);
  Set(GL_TEXTURE_MIN_FILTER, lastLevel == 0 ? filter : perPixel ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  Set(GL_TEXTURE_MIN_LOD, perPixel ? 0 : lastLevel);
  Set(GL_TEXTURE_MAX_LOD, lastLevel);
  Set(GL_TEXTURE_WRAP_S, wrap);
  Set(GL_TEXTURE_WRAP_T, wrap);
}

void GpuTexture::BindAsTarget() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, size.x, size.y);
  reducedLevels = 0;
}

void GpuTexture::AttachStencil() {
  if (!stencil) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  }
  BindAsTarget();
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(255);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GpuTexture::DetachStencil() {
  BindAsTarget();
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
}

void GpuTexture::CopyToWindow(Vec2i position, Color surround) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  ClearFramebuffer(surround);
  const Vec2i end = position + size;
  glBlitFramebuffer(0, 0, size.x, size.y, position.x, position.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tinsel
