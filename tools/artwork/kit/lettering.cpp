/*
 * Turns a line of text into separate letter shapes and hands each to a pen to be drawn thickened
 * and outlined. Glyphs asks cairo for the outlines at one large size, and Lettering then scales
 * them to fit, sets them along a straight line or an arc, and reserves their room. A font that is
 * not installed ends the call with an exception before anything is drawn.
 */
#include "artwork/kit/lettering.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <cairo-ft.h>
#include <cairo.h>

namespace tinsel::art {
namespace {

// Outlines are flattened at this size and scaled afterwards, so curves keep enough points; the
// other font measures are fractions of it.
constexpr double kEm = 400;

struct Font {
  const char* family;
  cairo_font_weight_t weight;
  double fattening;  ///< Added to each side of every stroke, in ems, to make room for colour.
  double tracking;
};

// Indexed by the value of Face, so the rows must keep the order of that enum.
constexpr Font kFonts[] = {{"Quicksand", CAIRO_FONT_WEIGHT_BOLD, 0.04, 0.07},
                           {"Leckerli One", CAIRO_FONT_WEIGHT_NORMAL, 0.008, 0.025},
                           {"Lobster Two", CAIRO_FONT_WEIGHT_NORMAL, 0.006, 0.055}};

/// Cairo takes some other font, without a word, for one that is not installed.
void RequireFont(cairo_t* context, const Font& font) {
  // The scaled font belongs to the context and must not be destroyed here; only the locked face
  // has to be given back, and that before the throw.
  cairo_scaled_font_t* chosen = cairo_get_scaled_font(context);
  const FT_Face face = cairo_ft_scaled_font_lock_face(chosen);
  const bool isWanted = face && face->family_name && std::string_view(face->family_name).starts_with(font.family);
  if (face) cairo_ft_scaled_font_unlock_face(chosen);
  if (!isWanted) throw std::runtime_error(std::string("the font ") + font.family + " is not installed");
}

/// The outline of each letter, set on a line that starts at the origin.
std::vector<Path> Glyphs(const std::string& text, const Font& font) {
  // Held until the function returns, so threads that letter at the same time take turns with the
  // font calls.
  static std::mutex fontLock;
  const std::scoped_lock lock(fontLock);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface), &cairo_destroy);
  cairo_surface_destroy(surface);  // The context holds on to it.
  cairo_t* context = owner.get();
  cairo_select_font_face(context, font.family, CAIRO_FONT_SLANT_NORMAL, font.weight);
  cairo_set_font_size(context, kEm);
  RequireFont(context, font);
  std::vector<Path> glyphs;
  double x = 0;
  // Goes byte by byte, so the text must be ASCII: cairo expects UTF-8, and part of a longer
  // sequence is not valid.
  for (char letter : text) {
    const char one[] = {letter, 0};
    cairo_new_path(context);
    cairo_move_to(context, x, 0);
    cairo_text_path(context, one);
    cairo_path_t* flat = cairo_copy_path_flat(context);
    Path glyph;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
      const cairo_path_data_type_t type = flat->data[i].header.type;
      if (type == CAIRO_PATH_MOVE_TO) glyph.contours.emplace_back();
      if (type != CAIRO_PATH_CLOSE_PATH)
        glyph.contours.back().points.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
    }
    cairo_path_destroy(flat);
    // Cairo adds a lone move after a closed contour; such leftovers enclose nothing. A space ends
    // up with no glyph at all, yet still moves `x` on.
    std::erase_if(glyph.contours, [](const Path::Contour& contour) { return contour.points.size() < 3; });
    if (!glyph.contours.empty()) glyphs.push_back(glyph);
    cairo_text_extents_t extents;
    cairo_text_extents(context, one, &extents);
    x += extents.x_advance + font.tracking * kEm;
  }
  return glyphs;
}

}  // namespace

void Lettering(Pen pen, const std::string& text, double width, double height, const LetterStyle& style) {
  constexpr double kCapitalHeight = 0.75 * kEm;
  const Font& font = kFonts[static_cast<int>(style.face)];
  const std::vector<Path> glyphs = Glyphs(text, font);
  // Needs at least one visible letter, or there is no front or back to measure.
  const double left = glyphs.front().Bounds().left, right = glyphs.back().Bounds().right;
  // The tighter limit wins. Capitals 80 tall ask for 80 / 300 = 0.267, but Script letters 1200
  // long in a width of 300 allow only 300 / 1206.4 = 0.249.
  const double scale = std::min(height / kCapitalHeight, width / (right - left + 2 * font.fattening * kEm));
  for (const Path& glyph : glyphs) {
    const double middle = glyph.Bounds().Centre().x, along = (middle - (left + right) / 2) * scale;
    const double turn = style.bend == 0 ? 0 : along / style.bend / Radians(1);
    // Steps to the centre of the arc, turns, and steps back out. With a bend of 200, a letter 100
    // along turns by half a radian, about 28.6 degrees; a negative bend puts the centre above and
    // reverses the turn.
    const Pen place = style.bend == 0 ? pen.At(along, 0) : pen.At(0, style.bend, 1, turn).At(0, -style.bend);
    const double cell = kCapitalHeight * scale;
    place.Reserve(Rect(-0.6 * cell, -0.55 * cell, 1.2 * cell, 1.1 * cell));
    const Path letter = glyph.At(-middle * scale, kCapitalHeight * 0.47 * scale, scale);
    (scale * kCapitalHeight * pen.Scale() < 90 ? place.Fine() : place)
        .Swollen(letter, font.fattening * kEm * scale, style.colour, style.ornament);
  }
}

}  // namespace tinsel::art
