#pragma once

#include "artwork/scenes/arrangements.h"

// Motifs of radius 100 that go together.

namespace tinsel::art {

Motifs AllBaubles();
Motifs AllToys();
Motifs AllSweets();
Motifs AllGreenery();
Motifs AllPartyThings();
/// Some of everything.
Motifs AllChristmasThings();
/// Simple shapes for small gaps.
Motifs Twinkles();

}  // namespace tinsel::art
