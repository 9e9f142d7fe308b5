/*
 * Saves a drawn surface as an 8-bit PNG. SamplesOf first turns Cairo's premultiplied pixels into
 * the channels that the kind of output needs; WritePng then encodes them to a temporary file
 * beside the target and renames it once it is complete.
 */
#include "artwork/output/png.h"

#include <cstdio>
#include <stdexcept>

#include <spng.h>

namespace tinsel::art {
namespace {

struct Samples {
  spng_color_type type;
  std::vector<uint8_t> bytes;
};

Samples SamplesOf(const Surface& surface, Output output) {
  const bool isColour = output == Output::Colour, isGrey = output == Output::Grey;
  Samples samples{isColour ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA
                  : isGrey ? SPNG_COLOR_TYPE_GRAYSCALE
                           : SPNG_COLOR_TYPE_GRAYSCALE_ALPHA};
  // The bytes per pixel must match what the switch below writes, since `out` advances without a
  // bounds check.
  samples.bytes.resize(surface.Pixels().size() * (isColour ? 4 : isGrey ? 1 : 2));
  uint8_t* out = samples.bytes.data();
  for (const uint32_t pixel : surface.Pixels()) {
    const uint32_t alpha = pixel >> 24, green = pixel >> 8 & 255;
    switch (output) {
      case Output::Colour:
        // PNG stores colour that is not premultiplied, so alpha is divided out, rounding to
        // nearest: a channel of 64 under alpha 128 becomes 128. Clear pixels are written as 0 to
        // avoid dividing by zero.
        for (const int shift : {16, 8, 0}) *out++ = alpha ? ((pixel >> shift & 255) * 255 + alpha / 2) / alpha : 0;
        *out++ = alpha;
        break;
      // Everything is black and the darkness goes into alpha. A premultiplied channel is at most
      // alpha, so this can't wrap: opaque black gives 255, opaque white gives 0 and turns clear.
      case Output::LineArt:
        *out++ = 0;
        *out++ = alpha - green;
        break;
      case Output::Tintable:
        *out++ = 255;
        *out++ = alpha;
        break;
      // Green stands for all three channels, which are equal in a grey picture.
      case Output::Grey:
        *out++ = green;
        break;
    }
  }
  return samples;
}

}  // namespace

void WritePng(const Surface& surface, Output output, const std::filesystem::path& file) {
  const Samples samples = SamplesOf(surface, output);
  std::filesystem::create_directories(file.parent_path());
  // A failure before the rename leaves any earlier `file` as it was.
  const std::filesystem::path partial = file.string() + ".partial";
  std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(partial.c_str(), "wb"), std::fclose);
  if (!stream) throw std::runtime_error("cannot write " + partial.string());

  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{.width = static_cast<uint32_t>(surface.Width()),
                   .height = static_cast<uint32_t>(surface.Height()),
                   .bit_depth = 8,
                   .color_type = static_cast<uint8_t>(samples.type)};
  spng_set_ihdr(png.get(), &header);
  spng_set_png_file(png.get(), stream.get());
  // Trying every filter and compressing hard would take several times as long as the drawing.
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);
  spng_set_option(png.get(), SPNG_FILTER_CHOICE,
                  output == Output::LineArt ? SPNG_DISABLE_FILTERING : SPNG_FILTER_CHOICE_UP);
  const int error =
      spng_encode_image(png.get(), samples.bytes.data(), samples.bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  if (error) throw std::runtime_error(spng_strerror(error));
  // Closing flushes the last buffered bytes and can fail, which the deleter would ignore.
  // `release` prevents a second close, and the rename has to wait until the file is closed.
  if (std::fclose(stream.release()) != 0) throw std::runtime_error("cannot write " + partial.string());
  std::filesystem::rename(partial, file);
}

}  // namespace tinsel::art
