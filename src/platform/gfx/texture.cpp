/*
 * Keeps a picture in main memory, on the GPU or in both, and moves it between them on demand.
 * `Resident` makes the GPU's side from the pixels, or blank without any, and then lets the pixels
 * go unless `keepPixels` is set. `ForWriting` drops them as outdated, and `ReadPixels` fetches
 * them back. While the format is DXT1 the pixels are always present, which the reading code relies
 * on.
 */
#include "platform/gfx/texture.h"

#include <stdexcept>

#include "platform/core/per_run.h"
#include "platform/core/redraw.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/block_compression.h"
#include "platform/gfx/gl/gpu_texture.h"

namespace tinsel {
namespace {

PerRun<TexturePtr> white;

/// The format itself, or for blocks the one that holds the same channels.
TextureFormat Uncompressed(TextureFormat format) {
  return format == TextureFormat::DXT1 ? TextureFormat::RGB24 : format;
}

// DXT1 converts only by way of an uncompressed bitmap: RGB24 to DXT1 goes through RGBA32, and DXT1
// to anything else is decompressed first.
Bitmap InFormat(Bitmap bitmap, TextureFormat format) {
  if (bitmap.format == format) return bitmap;
  if (bitmap.format == TextureFormat::DXT1) return InFormat(DecompressBlocks(bitmap), format);
  if (format == TextureFormat::DXT1) return CompressBlocks(InFormat(std::move(bitmap), TextureFormat::RGBA32));
  return bitmap.Converted(format);
}

// Expects four bytes a pixel with alpha last, so it suits RGBA32 only.
bool IsOpaque(const Bitmap& rgba) {
  for (std::size_t alpha = 3; alpha < rgba.pixels.size(); alpha += 4) {
    if (rgba.pixels[alpha] != 255) return false;
  }
  return true;
}

}  // namespace

Texture::Texture(Sampling sampling) : sampling(sampling) {}
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height, TextureFormat format, Sampling sampling) {
  TexturePtr texture(new Texture(sampling));
  texture->Reset(width, height, format);
  return texture;
}

TexturePtr Texture::Create(Bitmap pixels, Sampling sampling) {
  TexturePtr texture(new Texture(sampling));
  texture->SetPixels(std::move(pixels));
  return texture;
}

const TexturePtr& Texture::White() {
  if (!*white) white = Create(Bitmap::Filled(4, 4, TextureFormat::RGBA32, kWhite.ToColor32()));
  return *white;
}

TexturePtr Texture::Copy() {
  // Copying from main memory is exact and needs no GPU; the blit is for a picture that is only
  // there, or blank.
  if (pixels) return Create(*pixels, sampling);
  TexturePtr copy = Create(size.x, size.y, format, sampling);
  Blit(shared_from_this(), copy);
  return copy;
}

void Texture::SetFilter(FilterMode filter) {
  if (std::exchange(sampling.filter, filter) != filter) Changed();
}

void Texture::SetWrap(WrapMode wrap) {
  if (std::exchange(sampling.wrap, wrap) != wrap) Changed();
}

void Texture::SetMipmaps(Mipmaps mipmaps) {
  if (std::exchange(sampling.mipmaps, mipmaps) != mipmaps) Changed();
}

const Bitmap& Texture::Pixels() {
  if (!pixels) pixels = ReadPixels(format);
  // From here on `Resident` leaves the pixels in place when it uploads them, so that drawing the
  // texture does not end the reference.
  keepPixels = true;
  return *pixels;
}

Bitmap Texture::ReadPixels(TextureFormat as) {
  if (pixels) return InFormat(*pixels, as);
  return InFormat(gpu ? gpu->Read(format) : Bitmap::Filled(size.x, size.y, format), as);
}

bool Texture::ShowsOnWhite() {
  if (pixels) return pixels->ShowsOnWhite();
  // Premultiplied, a texel leaves white as it is where each of its colours equals its alpha.
  return gpu && gpu->AnyTexel([](Color32 c) { return c.r != c.a || c.g != c.a || c.b != c.a; });
}

Color32 Texture::PixelAt(int x, int y) {
  // Decompresses once and stays RGB24, so that a loop over many pixels does not decompress the
  // picture for each.
  if (format == TextureFormat::DXT1) SetPixels(ReadPixels(Uncompressed(format)));
  return Pixels().At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
}

void Texture::SetPixels(Bitmap bitmap) {
  // Checked before anything changes, so a bad bitmap leaves the old picture intact.
  if (!bitmap.IsWhole()) throw std::invalid_argument("The pixels do not fit their size and format");
  Reset(bitmap.width, bitmap.height, bitmap.format);
  // `Reset` has just turned DXT1 into RGB24, as a blank texture has no blocks; here the blocks do
  // exist.
  format = bitmap.format;
  // Blocks cannot be had back from the GPU, and are small.
  keepPixels = format == TextureFormat::DXT1;
  pixels = std::move(bitmap);
}

void Texture::SetPixels(int x, int y, const Bitmap& part) {
  // Subtracting the part's size, rather than adding it to x or y, keeps a huge position from
  // overflowing past the check.
  if (!part.IsWhole() || x < 0 || y < 0 || x > size.x - part.width || y > size.y - part.height) {
    throw std::invalid_argument("The pixels do not fit into the texture");
  }
  ForWriting().Write(x, y, part);
}

void Texture::Clear(Color color) {
  // Pixels that have not reached the GPU would be uploaded only to be wiped, so a blank GPU
  // texture is made instead.
  if (!gpu) pixels.reset();
  ForWriting().Clear(color);
}

void Texture::Reset(int width, int height, TextureFormat newFormat) {
  if (!PictureBytes(width, height, newFormat)) throw std::invalid_argument("No texture has this size and format");
  size = {width, height};
  format = Uncompressed(newFormat);
  pixels.reset();
  gpu.reset();
  Changed();
}

// The scaled picture is built in a temporary texture and swapped in, so holders of this one see
// the new size and the sampling stays. A compressed texture comes out as RGB24.
void Texture::Resize(int width, int height, const MaterialPtr& material) {
  const TexturePtr resized = Create(width, height, format);
  Blit(shared_from_this(), resized, material);
  SwapPicture(*resized);
}

void Texture::SwapPicture(Texture& other) {
  std::swap(size, other.size);
  std::swap(format, other.format);
  std::swap(pixels, other.pixels);
  // Has to travel with the picture, or a swapped-in compressed one could lose its blocks on
  // upload. `wasDrawn` stays behind, since it tells about the texture and not the picture.
  std::swap(keepPixels, other.keepPixels);
  std::swap(gpu, other.gpu);
  Changed();
  other.Changed();
}

void Texture::Compress() {
  if (format == TextureFormat::DXT1) return;
  // A picture without alpha is opaque, and is read as it is held.
  const Bitmap picture = ReadPixels(HasAlpha() ? TextureFormat::RGBA32 : format);
  if (!HasAlpha() || IsOpaque(picture)) SetPixels(CompressBlocks(picture));
}

GpuTexture& Texture::ForReading(int level) {
  wasDrawn = true;
  return Resident(level);
}

GpuTexture& Texture::ForWriting() {
  // Must come before the pixels are dropped, as it may still have to upload them: a partial write
  // keeps the rest of the picture.
  GpuTexture& resident = Resident();
  format = Uncompressed(format);
  pixels.reset();
  Changed();
  return resident;
}

GpuTexture& Texture::Resident(int level) {
  if (!gpu) {
    gpu = pixels ? std::make_unique<GpuTexture>(*pixels, GpuTexture::LastLevelRead(size, sampling, level))
                 : std::make_unique<GpuTexture>(size, format);
    if (!keepPixels) pixels.reset();
  }
  return *gpu;
}

void Texture::Changed() const {
  if (wasDrawn) Redraw::Request();
}

}  // namespace tinsel
