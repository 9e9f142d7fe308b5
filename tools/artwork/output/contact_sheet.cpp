/*
 * Makes an overview of many pictures in two steps: SheetCell turns one picture into a captioned
 * thumbnail, and ContactSheet pastes finished cells into a grid.
 */
#include "artwork/output/contact_sheet.h"

#include <algorithm>

namespace tinsel::art {
namespace {

constexpr int kMargin = 4;
constexpr int kCaptionHeight = 14;

double GroundFor(Output output) {
  // Line art gets white and tintable art, which is saved as white, gets a dark grey.
  if (output == Output::LineArt) return 1;
  return output == Output::Tintable ? 0.25 : 0.8;
}

}  // namespace

Surface SheetCell(const Picture& picture, const Surface& drawn, int size) {
  Surface cell(size + 2 * kMargin, size + kMargin + kCaptionHeight);
  cell.Draw([&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, kMargin, cell.Height() - 3);
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is shown.
    cairo_show_text(cr, picture.path.substr(picture.path.rfind('/') + 1).c_str());

    // The longer side fills the square and the shorter is centred: 400 by 200 at size 100 becomes
    // 100 by 50, with 25 spare above and below.
    const double scale = static_cast<double>(size) / std::max(drawn.Width(), drawn.Height());
    cairo_translate(cr, kMargin + (size - drawn.Width() * scale) / 2, kMargin + (size - drawn.Height() * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, drawn.Width(), drawn.Height());
    const double ground = GroundFor(picture.output);
    cairo_set_source_rgb(cr, ground, ground, ground);
    cairo_fill(cr);
    cairo_set_source_surface(cr, drawn.Get(), 0, 0);
    cairo_paint(cr);
  });
  return cell;
}

Surface ContactSheet(std::span<const Surface* const> cells, int columns) {
  // The first cell sets the grid for all, so there must be at least one and they should be of
  // equal size. Seven cells in 3 columns take 3 rows.
  const int count = static_cast<int>(cells.size()), width = cells[0]->Width(), height = cells[0]->Height();
  Surface sheet(std::min(count, columns) * width, (count + columns - 1) / columns * height);
  sheet.Draw([&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
      cairo_set_source_surface(cr, cells[i]->Get(), i % columns * width, i / columns * height);
      cairo_paint(cr);
    }
  });
  return sheet;
}

}  // namespace tinsel::art
