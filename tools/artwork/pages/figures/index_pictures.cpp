/*
 * Appends three small square pictures for the index: the first page of two other sets and a bauble
 * drawing made here.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void Baubles(Pen p) {
  const auto hang = [&](double x, double y, double scale, Colour colour, const Ornament& ornament) {
    p.Line(Segment({x, 0}, {x, y}));
    Bauble(p.At(x, y, scale), colour, ornament);
    // A bauble's top is 146 units above its centre, so at scale 2.2 the bow sits 321 higher, at
    // about 349.
    Bow(p.At(x, y - 146 * scale, 0.42 * scale));
  };
  hang(215, 370, 1.4, kGreen, Stars(kGold, 62));
  hang(785, 390, 1.4, kGold, Zigzags(kRed, 22));
  hang(500, 670, 2.2, kRed, Knit(kGreen, kGold, 36));
  Snowfall(p);
}

}  // namespace

// Reordering SnowDays or SantaPages changes these pictures, and both lists must have at least one
// page. Each pair keeps its own Page, since the returned lists are temporary.
void AddIndexPictures(Pictures& pictures) {
  constexpr int kPixels = 640;
  const std::pair<std::string, Page> pages[] = {
      {"snowman", SnowDays().front()}, {"santa", SantaPages().front()}, {"baubles", Scene(Border::Candy, Baubles)}};
  for (const auto& [name, page] : pages)
    pictures.push_back(ColouredPage("Images/Index/" + name, "Index", kPixels, page));
}

}  // namespace tinsel::art
