#pragma once

#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"
#include "platform/gfx/sampling.h"

namespace tinsel {

class GpuTexture;

/// A picture that can be drawn and drawn into. Its pixels go to the GPU when it is first used there, and come back only
/// when somebody asks for them. The GPU keeps them premultiplied, so nearly transparent ones return with a less exact
/// colour. A size outside 1 to `kMaxPictureSide`, or a bitmap that is not whole, throws `std::invalid_argument`.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// A transparent texture; black in a format without alpha.
  static TexturePtr Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, Sampling sampling = {});
  static TexturePtr Create(Bitmap pixels, Sampling sampling = {});
  /// The run's shared opaque white texture.
  static const TexturePtr& White();

  ~Texture();

  /// A texture of its own with the same picture and sampling.
  TexturePtr Copy();

  int Width() const { return size.x; }
  int Height() const { return size.y; }
  Vec2i Size() const { return size; }
  TextureFormat Format() const { return format; }
  bool HasAlpha() const { return format != TextureFormat::RGB24 && format != TextureFormat::DXT1; }

  const Sampling& GetSampling() const { return sampling; }
  void SetFilter(FilterMode filter);
  void SetWrap(WrapMode wrap);
  void SetMipmaps(Mipmaps mipmaps);

  /// The pixels in the texture's own format. They stay in main memory, and the reference good, until it changes.
  const Bitmap& Pixels();
  /// A copy of the pixels in any format, which is not kept.
  Bitmap ReadPixels(TextureFormat as = TextureFormat::RGBA32);
  /// Whether, laid over a white page, it changes any pixel of it in 8 bits. Read from the GPU only as far as it takes.
  bool ShowsOnWhite();
  /// One pixel of `Pixels`; a position outside gives the nearest. A compressed texture becomes `RGB24` for it.
  Color32 PixelAt(int x, int y);

  /// Takes over the pixels with their size and format.
  void SetPixels(Bitmap bitmap);
  /// Replaces the part whose bottom left corner is (x, y). It must lie within the texture.
  void SetPixels(int x, int y, const Bitmap& part);
  void Clear(Color color = kClear);

  /// Becomes a blank texture of this size and format.
  void Reset(int width, int height, TextureFormat newFormat);
  /// Scales the picture to a new size, through `material` if there is one.
  void Resize(int width, int height, const MaterialPtr& material = nullptr);
  /// Exchanges pictures, with their sizes and formats; each texture keeps its sampling.
  void SwapPicture(Texture& other);

  /// Turns the picture into the block format, which has no alpha: a picture with any transparency is left as it is.
  /// Drawing into a compressed texture makes it `RGB24`.
  void Compress();

  /// For platform/gfx: the GPU's side, up to date. `level` is the reduced copy that the picture is read at, which it
  /// takes along when it first goes to the GPU.
  GpuTexture& ForReading(int level = 0);
  GpuTexture& ForWriting();

 private:
  explicit Texture(Sampling sampling);
  GpuTexture& Resident(int level = 0);
  void Changed() const;

  Vec2i size{};
  TextureFormat format{};
  Sampling sampling;
  std::optional<Bitmap> pixels;  // Whichever of these two exist hold the picture; with neither it is blank.
  std::unique_ptr<GpuTexture> gpu;
  bool keepPixels = false;
  bool wasDrawn = false;  // Until then a change cannot have made the screen out of date.
};

}  // namespace tinsel
