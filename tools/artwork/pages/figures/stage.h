#pragma once

#include "artwork/figures/animals.h"
#include "artwork/figures/critters.h"
#include "artwork/figures/face.h"
#include "artwork/figures/nativity.h"
#include "artwork/figures/people.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/belongings.h"
#include "artwork/motifs/buildings.h"
#include "artwork/motifs/decorations.h"
#include "artwork/motifs/furniture.h"
#include "artwork/motifs/greenery.h"
#include "artwork/motifs/props.h"
#include "artwork/motifs/sweets.h"
#include "artwork/motifs/toys.h"
#include "artwork/motifs/trees.h"
#include "artwork/pages/pages.h"
#include "artwork/scenes/arrangements.h"
#include "artwork/scenes/scenery.h"
#include "artwork/scenes/settings.h"

// Everything that the pages with characters are staged with, and the shorthand they are written in.

namespace tinsel::art {

using enum Arm;
using enum Mood;

inline Page Round(Rim rim, Motif subject) {
  return [=](Pen pen) { Medallion(pen, rim, subject); };
}
inline Page Set(void (*setting)(Pen, const Motif&), Motif subject) {
  return [=](Pen pen) { setting(pen, subject); };
}
inline Page Glass(Point light, Motif subject) {
  return [=](Pen pen) { StainedGlass(pen, light, subject); };
}
inline Page Postage(const char* value, Motif subject) {
  return [=](Pen pen) { PostageStamp(pen, value, subject); };
}
/// A page with a greeting laid across its foot.
inline Page Captioned(Page page, const char* greeting) {
  return [=](Pen pen) {
    pen.Reserve(Rect(200, 770, 600, 140));
    page(pen);
    Banner(pen.At(500, 835), greeting, 600, Face::Sign);
  };
}

/// A gift standing on the origin, in one of several wrappings.
void Parcel(Pen pen, int look);
/// Three parcels in a heap 330 wide and 290 high.
void Parcels(Pen pen);
/// Hangs a centred object of radius 100 at (x, y) on a thread from the top of the page.
void Hung(Pen pen, double x, double y, double scale, const Motif& motif);
/// A slack line between two points.
void Rein(Pen pen, Point from, Point to);
/// A cake of floating ice whose top is centred on the origin, 600 wide.
void Floe(Pen pen);
/// An open gift box 420 wide and 300 high; `surprise` is drawn in it, with the origin on its rim.
void OpenBox(Pen pen, const Motif& surprise);

Pages Joined(std::initializer_list<Pages> parts);

Pages SantaOutAndAbout();
Pages SantaAtHome();
Pages SantaForSmallHands();
Pages BannerCards();
Pages LetteredCards();
Pages SnowDays();
Pages CosyDays();

}  // namespace tinsel::art
