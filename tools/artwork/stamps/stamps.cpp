/*
 * Turns the three lists of stamps into square pictures, each filled by its motif whatever the
 * motif's own size. DrawFitted runs a motif twice, first in Extent on a trial surface to find its
 * bounds, then on the real one, so a motif must draw the same thing each time. AddStamps only
 * registers the work; the fitting happens when a picture is rendered.
 */
#include "artwork/stamps/stamps.h"

#include <algorithm>

#include "artwork/kit/paper.h"
#include "artwork/output/surface.h"

namespace tinsel::art {
namespace {

constexpr int kStampPixels = 512;
constexpr double kMargin = 14;
constexpr double kLineWeight = 1.45;  // Stamps are usually shown much smaller than pages.

/// Where a motif leaves ink, found by a trial drawing.
Box Extent(const Motif& motif) {
  constexpr double kReach = 800, kUnitsPerPixel = 2;
  constexpr int kPixels = 2 * kReach / kUnitsPerPixel;
  Surface trial(kPixels, kPixels);
  trial.Draw([&](cairo_t* cr) {
    Paper paper(cr, {1 / kUnitsPerPixel, Paper::Mode::Coloured});
    motif(Pen(paper).At(kReach, kReach));
  });
  // The box starts inside out, so the first inked pixel sets all four sides.
  Box box{kReach, kReach, -kReach, -kReach};
  const auto pixels = trial.Pixels();
  for (int i = 0; i < kPixels * kPixels; ++i) {
    if (pixels[i] == 0) continue;
    const double x = (i % kPixels + 0.5) * kUnitsPerPixel - kReach, y = (i / kPixels + 0.5) * kUnitsPerPixel - kReach;
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
  }
  return box;
}

void DrawFitted(cairo_t* cr, const Motif& motif) {
  const Box box = Extent(motif);
  const double scale = (kStampPixels - 2 * kMargin) / std::max(box.Width(), box.Height());
  Paper paper(cr, {1, Paper::Mode::Coloured, kLineWeight});
  // Read from the right: the box's centre moves to the origin, is scaled, and lands at (256, 256).
  // A box 242 by 121 is scaled by 484 / 242 = 2.
  motif(Pen(paper).At(kStampPixels / 2, kStampPixels / 2, scale).At(box.Centre() * -1));
}

}  // namespace

void AddStamps(Pictures& pictures) {
  const std::pair<std::string, std::vector<Stamp>> sheets[] = {
      {"xmas2stamps", ChristmasStamps()}, {"stampsheet", EverydayStamps()}, {"common_sheet", CommonStamps()}};
  for (const auto& [sheet, stamps] : sheets)
    for (const Stamp& stamp : stamps)
      pictures.push_back({"Stampsheet/Theme/" + sheet + "/" + stamp.name, "Stamps", kStampPixels, kStampPixels,
                          Output::Colour, [motif = stamp.motif](cairo_t* cr) { DrawFitted(cr, motif); }});
}

}  // namespace tinsel::art
