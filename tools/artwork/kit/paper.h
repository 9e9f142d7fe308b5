#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <cairo.h>

#include "artwork/kit/colours.h"
#include "artwork/kit/path.h"

namespace tinsel::art {

/// What a pen draws on. Takes page units.
class Paper {
 public:
  enum class Mode { LineArt, Coloured };
  enum class Overlap { Adds, Cuts };
  struct Gap {
    Point centre;
    double radius;
  };
  struct Format {
    double pixelsPerUnit;
    Mode mode;
    double lineWeight = 1;
  };

  /// `picture` must draw on an image surface, and outlive the paper.
  Paper(cairo_t* picture, Format format);

  double LineWeight() const { return format.lineWeight; }

  void Fill(const Path& path, Colour colour, Overlap overlap);
  void Stroke(const Path& path, double width, Colour colour);
  void PushClip(const Path& path, Overlap overlap);
  void PopClip();
  /// Shows what `draw` paints only within `path` and a line of `width` around it.
  void PaintThrough(const Path& path, double width, const std::function<void()>& draw);

  void Vacate(const Path& path);
  void Reserve(const Path& path) { reserved.push_back(path); }
  /// A grid of the points that are still vacant, each with its distance from the nearest thing drawn.
  std::vector<Gap> Gaps() const;

  /// Inks in the areas of finished line art that are too small to colour.
  void InkInSpecks();

 private:
  using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

  void Choose(Colour colour);

  Format format;
  cairo_t* picture;
  std::vector<Path> reserved;
  Context vacancy;  ///< A coarse mask that follows everything drawn.
};

}  // namespace tinsel::art
