#include "platform/gfx/gl/gpu_texture.h"

#include <bit>

#include <GLES3/gl3.h>

#include "platform/gfx/block_compression.h"
#include "platform/gfx/gl/texels.h"
#include "platform/gfx/gl/texture_cover.h"

namespace tinsel {
namespace {

/// Textures are made and changed on a unit that no shader reads, so that doing so never disturbs a draw in the making.
void BindForChange(GLuint texture) {
  constexpr int kSpareUnit = 15;
  glActiveTexture(GL_TEXTURE0 + kSpareUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void Set(GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); }

Vec2i SizeOfLevel(Vec2i size, int level) { return glm::max(size >> level, 1); }

/// A framebuffer of the context's own, for drawing into reduced copies.
GLuint SpareFramebuffer() {
  static GLuint framebuffer = 0;
  if (!framebuffer || !glIsFramebuffer(framebuffer)) glGenFramebuffers(1, &framebuffer);
  return framebuffer;
}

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

/// Blocks are opaque, so their pixels need no premultiplying.
void Unpack(const Bitmap& picture, int firstRow, std::span<Color32> texels) {
  (picture.format == TextureFormat::DXT1 ? DecompressRows : ToTexels)(picture, firstRow, texels);
}

/// Each texel of the reduced copy is the mean of the two by two under it. Rows of `part` from `firstRow` on are those
/// of a picture of `size`, and fill the rows of `reduced` that lie wholly within them.
void Reduce(Vec2i size, int firstRow, std::span<const Color32> part, std::span<Color32> reduced) {
  const Vec2i half = SizeOfLevel(size, 1);
  const int rows = int(part.size()) / size.x;
  for (int y = (firstRow + 1) / 2; y < half.y && std::min(2 * y + 1, size.y - 1) < firstRow + rows; ++y) {
    const Color32* lower = &part[(2 * y - firstRow) * size.x];
    const Color32* upper = &part[(std::min(2 * y + 1, size.y - 1) - firstRow) * size.x];
    Color32* to = &reduced[y * half.x];
    for (int x = 0; x < half.x; ++x) {
      const int left = 2 * x, right = std::min(2 * x + 1, size.x - 1);
      const auto mean = [&](auto channel) {
        return std::uint8_t(
            (channel(lower[left]) + channel(lower[right]) + channel(upper[left]) + channel(upper[right]) + 2) / 4);
      };
      to[x] = {mean([](Color32 c) { return int(c.r); }), mean([](Color32 c) { return int(c.g); }),
               mean([](Color32 c) { return int(c.b); }), mean([](Color32 c) { return int(c.a); })};
    }
  }
}

}  // namespace

GpuTexture::GpuTexture(Vec2i size, TextureFormat format) : size(size) {
  Allocate(format);
  Clear(kClear);
}

GpuTexture::GpuTexture(const Bitmap& bitmap, int levels) : size(bitmap.width, bitmap.height) {
  Allocate(bitmap.format);
  levels > 0 ? WriteWithLevels(bitmap, levels) : Write(0, 0, bitmap);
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
  ForEachBand({part.width, part.height}, [&](int row, int rows, std::span<Color32> texels) {
    Unpack(part, row, texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, part.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  });
  reducedLevels = 0;
}

void GpuTexture::WriteWithLevels(const Bitmap& bitmap, int levels) {
  BindForChange(texture);
  Vec2i reducedSize = SizeOfLevel(size, 1);
  std::vector<Color32> reduced(std::size_t(reducedSize.x) * reducedSize.y);
  ForEachBand(size, [&](int row, int rows, std::span<Color32> texels) {
    Unpack(bitmap, row, texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    Reduce(size, row, texels, reduced);
  });
  for (int level = 1;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, reducedSize.x, reducedSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 reduced.data());
    if (level == levels) break;
    const Vec2i next = SizeOfLevel(reducedSize, 1);
    std::vector<Color32> further(std::size_t(next.x) * next.y);
    Reduce(reducedSize, 0, reduced, further);
    reducedSize = next;
    reduced = std::move(further);
  }
  Set(GL_TEXTURE_MAX_LEVEL, levels);
  reducedLevels = definedLevels = levels;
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

int GpuTexture::LastLevelRead(Vec2i size, const Sampling& sampling, int level) {
  const int smallest = int(std::bit_width(unsigned(std::max(size.x, size.y)))) - 1;
  return sampling.mipmaps == Mipmaps::Always ? smallest : std::min(level, smallest);
}

void GpuTexture::MakeLevels(const Sampling& sampling, int level) {
  const int lastLevel = LastLevelRead(size, sampling, level);
  if (lastLevel <= reducedLevels) return;

  BindForChange(texture);
  for (; definedLevels < lastLevel; ++definedLevels) {
    const Vec2i extent = SizeOfLevel(size, definedLevels + 1);
    glTexImage2D(GL_TEXTURE_2D, definedLevels + 1, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  Set(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  Set(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  Set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  Set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, SpareFramebuffer());
  for (int made = reducedLevels + 1; made <= lastLevel; ++made) {
    // Read from the level above, which a filter without mipmaps confines the reading to, and draw into this one.
    BindForChange(texture);
    Set(GL_TEXTURE_BASE_LEVEL, made - 1);
    Set(GL_TEXTURE_MAX_LEVEL, made);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, made);
    CoverWithTexture(texture, {0, 0}, SizeOfLevel(size, made));
  }
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  BindForChange(texture);
  Set(GL_TEXTURE_BASE_LEVEL, 0);
  Set(GL_TEXTURE_MAX_LEVEL, lastLevel);
  reducedLevels = lastLevel;
}

void GpuTexture::BindForSampling(int unit, const Sampling& sampling, int level) {
  const bool perPixel = sampling.mipmaps == Mipmaps::Always;
  const int lastLevel = LastLevelRead(size, sampling, level);

  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);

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
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  ClearFramebuffer(surround);
  BindForChange(texture);
  Set(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  Set(GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  Set(GL_TEXTURE_MAX_LEVEL, reducedLevels);
  CoverWithTexture(texture, position, size);
}

}  // namespace tinsel
