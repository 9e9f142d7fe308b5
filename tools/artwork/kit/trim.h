#pragma once

#include "artwork/kit/pen.h"

// Braid and lace: bands of a repeated figure, and the rings that mandalas are made of.

namespace tinsel::art {

enum class Trim { Plain, Beads, Teeth, Diamonds, Arches, Stars, Hearts, Leaves, Ladder, Rope, Flowers, Chevrons, Firs };

/// A band along `spine`, which may be closed. Figures stand upright on a spine that runs to the right.
void Braid(Pen pen, const Path& spine, double width, Trim trim, Colour ground = kCream, Colour figure = kRed);

/// Fills a shape with one band of each trim from top to bottom, sagging by `sag` of the shape's width.
Ornament Banded(std::vector<Trim> trims, double sag = 0.08);

/// Draws `motif` `count` times round the origin, `radius` away and with its top outwards. `phase` is in steps.
void Around(Pen pen, int count, double radius, const Motif& motif, double phase = 0);

enum class Petal { Pointed, Round, Flame, Spike };

/// A ring of petals from `inner` to `outer`, and the disc inside them. Rings are drawn from the outside in.
void PetalRing(Pen pen, int count, double inner, double outer, Petal petal, double phase = 0);

/// A ring of braid from `inner` to `outer`, and the disc inside it.
void BraidRing(Pen pen, double inner, double outer, Trim trim);

/// A flower of radius 100, with as many rings of petals as its size has room for.
void Rosette(Pen pen, int petals = 8, Petal petal = Petal::Pointed);

/// One motif of radius 100 in the middle of a shape, reaching `share` of the way to its nearer edge.
Ornament Badge(Motif motif, double share = 0.8);

/// A string of beads.
void BeadString(Pen pen, const Path& string, double radius, Colour colour = kGold);

}  // namespace tinsel::art
