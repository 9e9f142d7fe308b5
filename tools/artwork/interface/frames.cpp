/*
 * Paints picture frames as three pieces each: a corner, half of the top bar and half of the left
 * bar. A design is a function that paints a horizontal bar, and the left bar is the same function
 * with x and y exchanged. `AddFrames` queues drawing callbacks that run later, separately for each
 * piece. A bar must therefore paint the same thing on every call with the same length, with
 * pseudo-random detail taken from `Hash` or `Noise` of fixed arguments, or the pieces would not
 * match at their seams.
 */
#include <fmt/format.h>

#include "artwork/interface/interface.h"
#include "artwork/textures/painter.h"

// A bar is drawn with its outer edge at y = 0 and the picture at y = 100. It runs from the mitre at x = -100 to the
// middle of the picture at x = `length`, where its mirror image takes over. A corner piece is drawn about its centre.

namespace tinsel::art {
namespace {

constexpr int kThickness = 128;
constexpr double kUnit = kThickness / 100.0;

// Reaches from the mitre to x = 1100, past the longest bar, which is about 833 at 6 percent.
Path Strip(double top, double bottom) { return Rect(-100, top, 1200, bottom - top); }

/// A lengthwise part of the bar, shaded from its outer to its inner edge.
void Moulding(Painter bar, double top, double bottom, std::initializer_list<Colour> colours) {
  std::vector<Shade> shades;
  for (const Colour colour : colours) shades.push_back(Tone(colour));
  // The overlap leaves no half-covered pixels between two parts.
  bar.Blend(Strip(top, bottom + 1), {0, top}, {0, bottom}, shades);
}

/// Repeats a figure about `spacing` apart, so that one lies on the middle of the bar and one on the corner.
void Along(Painter bar, double length, double spacing, const std::function<void(Painter, int)>& figure) {
  // Rounding to a whole number of steps bends the spacing to fit. A length of 714 with a spacing
  // of 100 gives 764 / 100, so 8 steps of 95.5. Step 0 lies on the corner and the last on the
  // middle, with one more before the corner to fill the mitre. Figures receive i + 1, which starts
  // at 0 and keeps remainders positive; the corner has number 1.
  const int count = static_cast<int>(std::round((length + 50) / spacing));
  for (int i = -1; i <= count; ++i) figure(bar.At({-50 + i * (length + 50) / count, 0}), i + 1);
}

// The first glow is a soft shadow, 1.3 times as wide as the bead that then covers its middle.
void Bead(Painter painter, Point centre, double radius, Colour light, Colour colour) {
  painter.Glow(centre, radius * 1.3, {Grey(0, 0.6), Grey(0, 0.5), Grey(0, 0)});
  painter.Glow(centre, radius, {Tone(light), Tone(light), Tone(colour)});
}

void Gilt(Painter bar, double length) {
  Moulding(bar, 0, 30, {0x8a6218, 0xffe9a0, 0xf5c04a, 0x9a6e1c});
  Moulding(bar, 30, 68, {0x7d5814, 0xd9a536, 0xffdf85});
  Moulding(bar, 68, 100, {0x8a6218, 0x9a6e1c, 0xf5c04a, 0x6b4a10});
  Along(bar, length, 20, [](Painter at, int) { Bead(at, {0, 79}, 8, 0xfff0b8, 0xc8922a); });
}

void CandyCane(Painter bar, double length) {
  bar.Fill(Strip(0, 100), Tone(0xfffaf2));
  Along(bar, length, 100, [](Painter at, int) {
    at.Fill(Polygon("-55,0 -10,0 60,100 15,100"), Tone(kRed));
    at.Fill(Polygon("13,0 22,0 92,100 83,100"), Tone(kGreen));
  });
  // Shading for the whole bar, translucent and therefore last: dark at both edges with a highlight
  // near the outer one.
  bar.Blend(Strip(0, 100), {}, {0, 100}, {Grey(0, 0.3), Grey(1, 0.3), Grey(1, 0), Grey(0, 0.08), Grey(0, 0.4)});
}

void Walnut(Painter bar, double) {
  Moulding(bar, 0, 76, {0x3d2312, 0x9a6538, 0x85532c, 0x6e4222, 0x472914});
  // The lines start up to y = 75 and waver, and the gilt lip painted afterwards covers those that
  // stray past 76.
  for (int i = 0; i < 26; ++i) {
    std::vector<Point> grain;
    for (double x = -100; x < 900; x += 20) grain.push_back({x, i * 3 + 7 * Noise(x / 1000, i / 26.0, 7, 4)});
    bar.Stroke(Polyline(grain), 0.6 + Hash(i, 1), Tone(0x2c180b, 0.4));
  }
  Moulding(bar, 76, 100, {0x8a6218, 0xffe9a0, 0xd9a536, 0x6b4a10});
}

void Silver(Painter bar, double) {
  Moulding(bar, 0, 100, {0x6f7a86, 0xf7fafc, 0xb9c2cc, 0x8d98a4, 0xe8edf2, 0xffffff, 0x66707c});
  for (const double y : {30, 70}) bar.Fill(Strip(y - 1, y + 1), Tone(0x4c5560, 0.6));
}

void Garland(Painter bar, double length) {
  Moulding(bar, 0, 100, {0x0f2c22, 0x1d5a3e, 0x0f2c22});
  const Colour greens[] = {kPine, kGreen, 0x62b884, 0x1f6244};
  // With roots between y = 25 and 75 and a lean of at most 65 degrees, needles 28 long just about
  // stay within the bar.
  for (int i = 0; i < 1500; ++i) {
    const Point root{-100 + 900 * Hash(i, 1), 25 + 50 * Hash(i, 2)};
    bar.Stroke(Segment(root, root + Polar(28, 130 * Hash(i, 3) - 65)), 2.6, Tone(greens[i % 4]));
  }
  Along(bar, length, 75, [](Painter at, int i) {
    // Odd numbers, the corner's among them, give a large red bauble on the centre line. Even ones
    // give a small gold one, at y = 34 when i % 4 is 0 and at 66 when it is 2.
    Bead(at, {0, i % 2 ? 50.0 : 34.0 + i % 4 * 16}, i % 2 ? 19 : 12, i % 2 ? 0xf2707a : kYellow,
         i % 2 ? kWine : 0xc8922a);
  });
}

void Knitted(Painter bar, double length) {
  bar.Fill(Strip(0, 100), Tone(0x7d1f2b));
  const Path stitch = LeafShape({-5.5, -8}, {0, 7}, 6) + LeafShape({5.5, -8}, {0, 7}, 6);
  Along(bar, length, 11, [&](Painter at, int i) {
    for (int row = -4; row <= 4; ++row) {
      // Steps from the centre of a diamond that repeats every six stitches. In the middle row i %
      // 6 = 1, 3 and 5 give 2, 0 and 2, so those are white; rows -4 and 4 are white throughout.
      const int fromCentre = std::abs(i % 6 - 3) + std::abs(row);
      const bool isWhite = std::abs(row) == 4 || fromCentre == 2 || fromCentre == 0;
      at.Fill(stitch.At(0, 50 + row * 11), Tone(isWhite ? kCream : kRed));
    }
  });
}

void Iced(Painter bar, double length) {
  Moulding(bar, 0, 100, {0x4a86bd, 0x8cc4ea, 0x74b2e0, 0x4a86bd});
  for (const double y : {7, 93}) bar.Fill(Strip(y - 2, y + 2), Grey(1, 0.85));
  Along(bar, length, 58, [](Painter at, int i) {
    at.At({0, 50}, i % 2 ? 0.33 : 0.15).Stroke(CrystalLines(), 12, Grey(1));
  });
}

void FairyLights(Painter bar, double length) {
  Moulding(bar, 0, 100, {0x10162e, 0x232e58, 0x10162e});
  const Colour colours[] = {0xff6b6b, 0xffd75e, 0x6be39a, 0x6bc4ff};
  Along(bar, length, 66, [&](Painter at, int i) {
    // The wire is 68 wide for a spacing of about 66, so neighbouring pieces join up.
    at.Stroke(Curve("-34,12 0,24 34,12"), 3, Tone(kGreen));
    at.Glow({0, 58}, 40, {Tone(colours[i % 4], 0.8), Tone(colours[i % 4], 0)});
    at.Fill(Rect(-6, 23, 12, 14), Tone(kGreen));
    at.Fill(Twin("0,35 13,52 0,82!"), Tone(colours[i % 4]));
    at.Fill(Oval(0, 53, 4, 9), Grey(1, 0.8));
  });
}

void Gingerbread(Painter bar, double length) {
  Moulding(bar, 0, 100, {0x7c4a20, 0xc58545, 0xc98f56, 0xc58545, 0x7c4a20});
  const Colour sweets[] = {kRed, kGreen, kGold};
  Along(bar, length, 30, [&](Painter at, int i) {
    at.Stroke(Arc(0, 8, 15, 10, 170) + Arc(0, 92, 15, 190, 350), 5, Tone(0xfffaf2));
    // Sweets lie on odd numbers, and halving gives them a count of their own: 1, 3 and 5 become
    // red, green and gold, and 7 is red again.
    if (i % 2) Bead(at, {0, 50}, 13, sweets[i / 2 % 3], sweets[i / 2 % 3]);
    at.Fill(Circle(0, 50, i % 2 ? 3 : 5), Tone(0xfffaf2));
  });
}

void Velvet(Painter bar, double length) {
  Moulding(bar, 0, 100, {0x4a0f1c, 0x9c2238, 0xb02c44, 0x4a0f1c});
  for (const double top : {0, 86}) Moulding(bar, top, top + 14, {0x8a6218, 0xffe9a0, 0x9a6e1c});
  Along(bar, length, 44, [](Painter at, int i) {
    at.Fill(i % 2 ? StarShape(0, 50, 25, 8, 0.48) : Glint(13).At(0, 50), Tone(i % 2 ? kGold : kYellow));
  });
}

void Rosette(Painter corner) {
  corner.Glow({}, 50, {Grey(0, 0.6), Grey(0, 0.5), Grey(0, 0)});
  for (int degrees = 0; degrees < 360; degrees += 45) {
    // Diagonal petals are 56 long and upright ones 44, which keeps the rosette inside a corner
    // block reaching 50 from its centre.
    corner.At({}, 1, degrees)
        .Blend(LeafShape({}, {degrees % 90 ? 56.0 : 44.0, 0}, 22), {}, {50, 0}, {Tone(0x9a6e1c), Tone(0xffe9a0)});
  }
  Bead(corner, {}, 12, 0xfff0b8, 0xc8922a);
}

void Peppermint(Painter corner) {
  Bead(corner, {}, 46, kWhite, kSilver);
  for (int degrees = 0; degrees < 360; degrees += 60) {
    corner.Fill(Blob("0,0! 24,-12 43,-6! 41,15! 24,2").At(0, 0, 1, degrees), Tone(kRed));
  }
}

// Fills the whole corner square, hiding the mitre beneath.
void StarBlock(Painter corner, Colour ground, Colour star) {
  corner.Fill(Rect(-50, -50, 100, 100), Tone(ground));
  corner.Glow({}, 48, {Tone(star, 0.5), Tone(star, 0)});
  corner.Fill(StarShape(0, 0, 40, 8, 0.5), Tone(star));
}

// A frame without a `corner` shows its bars meeting at the mitre.
struct Frame {
  double percent;  ///< How far it reaches beyond the picture.
  void (*bar)(Painter, double length);
  void (*corner)(Painter) = nullptr;
};

// The position in this list becomes the number in the picture names, so inserting or reordering
// frames renames pictures.
const Frame kFrames[] = {{7, Gilt, Rosette},
                         {7, CandyCane, Peppermint},
                         {8, Walnut},
                         {6, Silver},
                         {9, Garland},
                         {8, Knitted, [](Painter corner) { StarBlock(corner, kWine, kCream); }},
                         {9, Iced},
                         {8, FairyLights, [](Painter corner) { StarBlock(corner, 0x1a2244, kYellow); }},
                         {9, Gingerbread, Peppermint},
                         {10, Velvet, Rosette}};

/// Exchanges x and y, which turns a top bar into a left one.
Painter Transposed(Painter painter) { return painter.At({}, 1, 90).Stretched(1, -1); }

void DrawCorner(Painter painter, const Frame& frame, double length) {
  // The shift by 100 brings the mitre's start, x = -100, to the edge of the square. The top bar
  // fills the square, then the left bar covers the half below the diagonal. That triangle is given
  // in exchanged coordinates, so it looks like the upper half here.
  frame.bar(painter.At({100, 0}), length);
  Transposed(painter).Inside(Polygon("0,0 100,0 100,100"), [&](Painter half) { frame.bar(half.At({100, 0}), length); });
  if (frame.corner) frame.corner(painter.At({50, 50}));
}

}  // namespace

void AddFrames(Pictures& pictures) {
  int index = 0;
  for (const Frame& frame : kFrames) {
    // The bar's thickness is `percent` of the picture, so half the picture is 50 / percent
    // thicknesses: 8 gives 800 pixels and 7 gives 914, cut down from 914.3. `length` comes from
    // the cut number, to end exactly at the edge of the piece.
    const int pixels = static_cast<int>(kThickness * 50 / frame.percent);
    const double length = pixels / kUnit;
    const auto add = [&](const char* piece, int width, int height, const Painter::Drawing& draw) {
      pictures.push_back({fmt::format("Frames/{}/{}", index, piece), "Frames", width, height, Output::Colour,
                          [draw](cairo_t* cr) { draw(Painter(cr).At({}, kUnit)); }});
    };
    // The callbacks outlive this loop. `frame` may be held by reference because it refers to an
    // element of the static `kFrames`; `length` is a local and has to be copied.
    add("corner", kThickness, kThickness, [&frame, length](Painter p) { DrawCorner(p, frame, length); });
    // Starts at x = 0, just where the corner piece leaves off.
    add("top", pixels, kThickness, [&frame, length](Painter p) { frame.bar(p, length); });
    add("side", kThickness, pixels, [&frame, length](Painter p) { frame.bar(Transposed(p), length); });
    ++index;
  }
}

}  // namespace tinsel::art
