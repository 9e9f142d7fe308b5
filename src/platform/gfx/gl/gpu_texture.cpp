#include "platform/gfx/gl/gpu_texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "platform/gfx/block_compression.h"
#include "platform/gfx/gl/per_context.h"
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

/// A framebuffer of the context's own, for drawing into reduced copies and reading them.
GLuint SpareFramebuffer() {
  static PerContext<GLuint> framebuffer([] {
    GLuint made = 0;
    glGenFramebuffers(1, &made);
    return made;
  });
  return framebuffer.Get();
}

/// Runs `then` on the way out, however that is.
template <class Then>
struct AtExit {
  Then then;
  ~AtExit() { then(); }
};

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

/// What texel `i` of a reduced side covers of a side of `size` texels, from `first` on: two where the side is even;
/// where it has 2n + 1, 2 + 1 / n, in shares of n - i, n and i + 1 over 2n + 1.
struct Footprint {
  int first = 0, count = 1;
  float shares[3]{1, 0, 0};
};

Footprint FootprintOf(int i, int size) {
  if (size == 1) return {};
  if (size % 2 == 0) return {2 * i, 2, {0.5f, 0.5f, 0}};
  const float n = float(size / 2), whole = float(size);
  return {2 * i, 3, {(n - i) / whole, n / whole, (i + 1) / whole}};
}

/// Reduces a picture of `size` to half of it, rounded down, by a box filter: each texel is the mean of the texels that
/// its footprint covers, in shares where it covers them in part. Rows of `part` from `firstRow` on are those of the
/// picture, in order from the first; `reduced` takes each row once the last row under it has come.
class Reduction {
 public:
  Reduction(Vec2i size, std::span<Color32> reduced) : size(size), half(SizeOfLevel(size, 1)), reduced(reduced) {}

  void Add(int firstRow, std::span<const Color32> part) {
    const int rows = int(part.size()) / size.x;
    if (size.x % 2 == 0 && size.y % 2 == 0) return AddPairs(firstRow, part, rows);
    for (int row = firstRow; row < firstRow + rows; ++row) AddRow(row, &part[(row - firstRow) * size.x]);
  }

 private:
  /// Sides of even length, the common case, need no shares.
  void AddPairs(int firstRow, std::span<const Color32> part, int rows) {
    for (int y = (firstRow + 1) / 2; y < half.y && 2 * y + 1 < firstRow + rows; ++y) {
      const Color32* lower = &part[(2 * y - firstRow) * size.x];
      const Color32* upper = lower + size.x;
      Color32* to = &reduced[y * half.x];
      for (int x = 0; x < half.x; ++x) {
        const auto mean = [&](auto channel) {
          return std::uint8_t((channel(lower[2 * x]) + channel(lower[2 * x + 1]) + channel(upper[2 * x]) +
                               channel(upper[2 * x + 1]) + 2) /
                              4);
        };
        to[x] = {mean([](Color32 c) { return int(c.r); }), mean([](Color32 c) { return int(c.g); }),
                 mean([](Color32 c) { return int(c.b); }), mean([](Color32 c) { return int(c.a); })};
      }
    }
  }

  /// Adds what a row gives to the one or two reduced rows whose footprint takes it in.
  void AddRow(int row, const Color32* texels) {
    across.resize(half.x);
    for (int x = 0; x < half.x; ++x) {
      const Footprint footprint = FootprintOf(x, size.x);
      Vec4 sum{0};
      for (int i = 0; i < footprint.count; ++i) {
        const Color32 c = texels[footprint.first + i];
        sum += footprint.shares[i] * Vec4(c.r, c.g, c.b, c.a);
      }
      across[x] = sum;
    }
    for (int y = std::max(row / 2 - 1, 0); y <= std::min(row / 2, half.y - 1); ++y) {
      const Footprint footprint = FootprintOf(y, size.y);
      if (row < footprint.first || row >= footprint.first + footprint.count) continue;
      std::vector<Vec4>& sums = inProgress[y % 2];
      sums.resize(half.x, Vec4{0});
      for (int x = 0; x < half.x; ++x) sums[x] += footprint.shares[row - footprint.first] * across[x];
      if (row < footprint.first + footprint.count - 1) continue;
      for (int x = 0; x < half.x; ++x) {
        const glm::u8vec4 mean(glm::min(sums[x] + 0.5f, 255.f));
        reduced[y * half.x + x] = {mean.r, mean.g, mean.b, mean.a};
      }
      sums.assign(half.x, Vec4{0});
    }
  }

  Vec2i size, half;
  std::span<Color32> reduced;
  std::vector<Vec4> across;
  std::vector<Vec4> inProgress[2];  // By the reduced row's number, modulo 2.
};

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
  Reduction reduction(size, reduced);
  ForEachBand(size, [&](int row, int rows, std::span<Color32> texels) {
    Unpack(bitmap, row, texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    reduction.Add(row, texels);
  });
  for (int level = 1;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, reducedSize.x, reducedSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 reduced.data());
    if (level == levels) break;
    const Vec2i next = SizeOfLevel(reducedSize, 1);
    std::vector<Color32> further(std::size_t(next.x) * next.y);
    Reduction(reducedSize, further).Add(0, reduced);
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

bool GpuTexture::AnyTexel(bool (*does)(Color32)) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  bool found = false;
  ForEachBand(size, [&](int row, int rows, std::span<Color32> texels) {
    if (found) return;
    glReadPixels(0, row, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    found = std::ranges::any_of(texels, does);
  });
  return found;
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

  const KeptDrawState kept;
  BindForChange(texture);
  for (; definedLevels < lastLevel; ++definedLevels) {
    const Vec2i extent = SizeOfLevel(size, definedLevels + 1);
    glTexImage2D(GL_TEXTURE_2D, definedLevels + 1, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, SpareFramebuffer());
  // Afterwards the texture reads every level that is up to date, whether all were made or not.
  const AtExit readAll{[&] {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    BindForChange(texture);
    Set(GL_TEXTURE_BASE_LEVEL, 0);
    Set(GL_TEXTURE_MAX_LEVEL, reducedLevels);
  }};
  for (; reducedLevels < lastLevel; ++reducedLevels) {
    // Each is drawn from the level above, which alone is read meanwhile.
    BindForChange(texture);
    Set(GL_TEXTURE_BASE_LEVEL, reducedLevels);
    Set(GL_TEXTURE_MAX_LEVEL, reducedLevels);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, reducedLevels + 1);
    ReduceTexture(texture, SizeOfLevel(size, reducedLevels + 1));
  }
}

std::vector<Color32> GpuTexture::ReadLevel(int level) {
  const Vec2i extent = SizeOfLevel(size, level);
  std::vector<Color32> texels(std::size_t(extent.x) * extent.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, SpareFramebuffer());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  glReadPixels(0, 0, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  return texels;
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
