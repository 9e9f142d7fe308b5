#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

namespace tinsel::art {

/// How what was drawn becomes the pixels of the file.
enum class Output {
  Colour,    ///< As drawn.
  LineArt,   ///< Black, with darkness as alpha: white and unpainted parts are transparent.
  Tintable,  ///< White throughout, with the alpha that was drawn.
  Grey,      ///< Opaque, in one channel.
};

/// One built-in picture.
struct Picture {
  std::string path;  ///< Within the resources, without extension.
  std::string kind;  ///< The contact sheet it is shown on.
  int width = 0;
  int height = 0;
  Output output = Output::Colour;
  /// Draws on a transparent surface, in pixels from the top left. It may run on any thread and always draws the same.
  std::function<void(cairo_t*)> draw;
};

using Pictures = std::vector<Picture>;

/// Every built-in picture.
Pictures AllPictures();

}  // namespace tinsel::art
