#pragma once

#include "artwork/kit/ornament.h"

// Ways of setting a subject on a page. Each takes a pen at the page's origin, and so does the subject.

namespace tinsel::art {

enum class Rim { Petals, Garland, Holly, Peppermint, Rays, Lace, Stars };

/// Shows the subject within a radius of 340 round the middle of the page, in a decorated rim.
void Medallion(Pen pen, Rim rim, const Motif& subject);
/// The glass has radius 380 round (500, 410); the snow in it lies at y = 660.
void SnowGlobe(Pen pen, const Motif& subject);
/// A large bauble on a ribbon; the subject shows within a radius of 350 round (500, 580).
void InBauble(Pen pen, const Motif& subject);
/// A lacy heart that is widest at y = 360.
void InHeart(Pen pen, const Motif& subject);
/// An arched window of leaded glass; the subject shows between x = 170 and 830, down to y = 920.
void StainedGlass(Pen pen, Point light, const Motif& subject);
/// Looking in at a snowy window in a brick wall; the sill is at y = 780.
void AtWindow(Pen pen, const Motif& subject);
/// A postage stamp with its value in the top right corner.
void PostageStamp(Pen pen, const char* value, const Motif& subject);
/// A square grid of panels. Each subject's pen has a whole page of 1000 units shrunk to its panel.
void Panels(Pen pen, const std::vector<Motif>& subjects);

}  // namespace tinsel::art
