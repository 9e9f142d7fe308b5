/*
 * Adds the app's backdrops, tutorial hand and icons to the list of pictures, each as a path, a
 * size and a function that draws it later. Painter lays gradients, glows and faint shapes straight
 * onto the cairo context, while motifs such as Emblem and Hand go through DrawMotif, which wraps
 * the same context in a coloured Paper. A picture that uses both paints its ground first, since
 * whatever comes later covers it.
 */
#include "artwork/interface/interface.h"
#include "artwork/interface/promoted_apps.h"
#include "artwork/kit/lettering.h"
#include "artwork/kit/paper.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"
#include "artwork/textures/painter.h"

namespace tinsel::art {
namespace {

constexpr int kBackdropWidth = 1440, kBackdropHeight = 1920;
constexpr Colour kDeepPine = 0x14352b;

/// Draws a motif in its colours, `scale` pixels to its unit, with lines `lineWeight` times their usual width.
void DrawMotif(cairo_t* cr, Point centre, double scale, double lineWeight, const Motif& motif) {
  // Any transform left on the context is dropped, so `centre` counts in pixels from the top left
  // corner. Paper's mask would not know of an earlier transform either, and the two would drift
  // apart.
  cairo_identity_matrix(cr);
  Paper paper(cr, {1, Paper::Mode::Coloured, lineWeight});
  motif(Pen(paper).At(centre, scale));
}

/// A bauble of which a paintbrush has coloured only the most part.
void Emblem(Pen pen) {
  Bauble(pen.At(-8, 16), kRed, [](Pen ball, Box) {
    ball.Shape(Blob("-50,120! -12,76 40,56 110,20! 120,120!"));
    ball.Shape(Band(Curve("-110,-16 0,0 110,-16"), 76), kCream);
    ball.Shape(StarShape(0, 2, 32), kGold);
    for (double x : {-62, 62}) ball.Shape(Circle(x, -5, 14), kGreen);
  });
  const Pen brush = pen.At(30, 92, 1, -36);
  brush.Shape(Tube(Polyline("56,0 124,0"), 24, 15), kGold);
  brush.Shape(Blob("-8,8! 10,-10 38,-12! 38,12! 16,16"), kRed);
  brush.Shape(Rect(36, -13, 26, 26, 3), kSilver);
}

void Backdrop(Painter painter) {
  painter.Blend(Rect(0, 0, kBackdropWidth, kBackdropHeight), {}, {0, kBackdropHeight}, {Tone(kDeepPine), Tone(kPine)});
  const Path fir = Twin("0,-300! 50,-200! 26,-204! 80,-104! 48,-110! 108,0! 0,0!");
  // Firs stand 70 pixels apart from 0 to 1470, just past the width of 1440, and their feet lie 20
  // pixels below the edge, out of sight.
  for (int i = 0; i < 22; ++i) {
    painter.Fill(fir.At(i * 70, kBackdropHeight + 20, 0.7 + 0.7 * Hash(i, 4)), Tone(kDeepPine, 0.13));
  }
  for (int i = 0; i < 260; ++i) {
    // Size and brightness share this number, so a bigger flake is also a brighter one: 0 gives 4
    // and 0.2, while 1 would give 12 and 0.4.
    const double near = Hash(i, 1) * Hash(i, 2);
    painter.Glow(Strewn(i, kBackdropHeight, 0.04), 4 + 8 * near,
                 {Grey(1, 0.2 + 0.2 * near), Grey(1, 0.18), Grey(1, 0)});
  }
  // Indexes from 300 up lie beyond those of the 260 flakes, so the crystals do not repeat the
  // flakes' places.
  for (int i = 0; i < 26; ++i) {
    painter.At(Strewn(i + 300, kBackdropHeight), 0.2 + 0.3 * Hash(i, 3), i * 17)
        .Stroke(CrystalLines(), 8, Grey(1, 0.08));
  }
}

void LoadingPicture(cairo_t* cr) {
  Backdrop(Painter(cr));
  Painter(cr).Glow({720, 780}, 460, {Tone(kYellow, 0.3), Tone(kYellow, 0.08), Tone(kYellow, 0)});
  DrawMotif(cr, {720, 760}, 1.9, 1.7, [](Pen pen) {
    Emblem(pen);
    Lettering(pen.At(0, 205), "Tinsel", 300, 80, {Face::Script, kGold});
  });
}

/// A white glove that points upwards.
void Hand(Pen pen) {
  pen.Merged(Tube(Polyline("-18,-74 -18,10"), 30) + Tube(Polyline("9,-18 9,20"), 28) +
             Tube(Polyline("33,-10 33,20"), 26) + Tube(Polyline("54,2 54,24"), 23) +
             Tube(Polyline("-60,6 -24,50"), 28) + Blob("-33,10! 65,20! 60,52 46,74! -18,74!"));
  pen.Line(Polyline("-3,-20 -3,6") + Polyline("22,-16 22,8") + Polyline("45,-6 45,12") + Polyline("-34,10 -34,24"));
  pen.Shape(Rect(-26, 68, 80, 26, 11), kRed);
}

/// A mandala of one's own, which a pencil is still colouring: the petals are done, the ring of beads is begun.
void OwnDesign(Pen pen) {
  const Pen mandala = pen.At(-22, -22, 1.12);
  mandala.Shape(Circle(0, 0, 100), kWhite);
  for (int i = 0; i < 12; ++i) {
    mandala.Turned(30 * i + 15).Shape(Oval(0, -83, 10, 12), i == 3 ? kGreen : i == 4 ? kGold : kWhite);
  }
  PetalRing(mandala, 8, 24, 68, Petal::Pointed);
  mandala.Shape(Circle(0, 0, 13), kGold);

  // The tip, at 0,40 here, lands near 43,43 in the outer units. That is where bead 4 of the ring
  // lies, so moving or turning the pencil or the mandala alone takes the tip off the bead it is
  // colouring.
  const Pen pencil = pen.At(63, 23, 0.7, 45);
  pencil.Shape(Rect(-20, -118, 40, 118, 5), kRed);
  pencil.Fill(Rect(-6, -118, 12, 118), kWine);
  pencil.Shape(Rect(-20, -136, 40, 22, 5), kSilver);
  pencil.Shape(Rect(-20, -152, 40, 18, 8), kPink);
  pencil.Shape(Polygon("-20,0 20,0 0,40"), kSand);
  pencil.Shape(Polygon("-7,26 7,26 0,40"), kInk);
}

Picture Icon(std::string path, int size, Colour top, Colour bottom, Motif motif) {
  // Captures by value, because the drawing runs after Icon has returned. It does not use `path`,
  // which is therefore free to be moved below.
  const auto draw = [=](cairo_t* cr) {
    // A double, so that the divisions below keep their fractions: a size of 192 gives a scale of
    // 0.6 and a line weight of 0.74, where integers would give 0 for both.
    const double side = size;
    Painter(cr).Blend(Rect(0, 0, side, side, side * 0.22), {}, {0, side}, {Tone(top), Tone(bottom)});
    DrawMotif(cr, {side / 2, side / 2}, side / 320, side / 260, motif);
  };
  return {std::move(path), "Screens", size, size, Output::Colour, draw};
}

}  // namespace

void AddScreenPictures(Pictures& pictures) {
  pictures.insert(pictures.end(),
                  {{"Images/GUI/loading", "Screens", kBackdropWidth, kBackdropHeight, Output::Colour, LoadingPicture},
                   {"Images/GUI/background-wide-clean-large", "Screens", kBackdropWidth, kBackdropHeight,
                    Output::Colour, [](cairo_t* cr) { Backdrop(Painter(cr)); }},
                   {"Images/Tutorial/hand", "Screens", 256, 256, Output::Colour,
                    [](cairo_t* cr) {
                      DrawMotif(cr, {128, 128}, 1.28, 1.3, Hand);
                    }},
                   {"Images/GUI/my_design", "Screens", 512, 512, Output::Colour,
                    [](cairo_t* cr) {
                      // With its pencil the design reaches from about -134 to 148 across and from
                      // -134 to 90 down. This origin brings that near the middle of the 512
                      // pixels: 34 to 485 across, 76 to 434 down.
                      DrawMotif(cr, {248, 290}, 1.6, 1.4, OwnDesign);
                    }},
                   Icon("Images/app_icon", 512, kDeepPine, kPine, Emblem),
                   Icon("Images/Notifications/icon_192", 192, kDeepPine, kPine, Emblem)});
  for (const PromotedApp& app : PromotedApps()) {
    pictures.push_back(Icon("OtherAppIcons/iconsheet/org.example." + app.name, 256, app.top, app.bottom, app.emblem));
  }
}

}  // namespace tinsel::art
