#pragma once

#include <string>
#include <vector>

#include "artwork/kit/pen.h"
#include "artwork/picture.h"

namespace tinsel::art {

/// A sticker. Its motif may lie anywhere within 800 units of the origin; it is centred and scaled to fill the picture.
/// Saved work refers to stamps by name: never rename one.
struct Stamp {
  std::string name;
  Motif motif;
};

/// The favourites, which the library offers first.
std::vector<Stamp> CommonStamps();
std::vector<Stamp> ChristmasStamps();
/// Flowers, hearts, smileys and balloons.
std::vector<Stamp> EverydayStamps();

/// The three stamp sheets.
void AddStamps(Pictures& pictures);

}  // namespace tinsel::art
