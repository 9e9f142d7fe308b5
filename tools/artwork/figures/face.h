#pragma once

#include "artwork/figures/pose.h"

// Features and headwear for a head about 200 wide.

namespace tinsel::art {

/// Level with the origin, `spread` to either side.
void Eyes(Pen pen, double spread, Mood mood);
void Cheeks(Pen pen, double spread);
/// The middle of the upper lip is on the origin.
void Mouth(Pen pen, Mood mood);

/// The middle of the brim is on the origin. `own` is what the figure wears unless the pose says otherwise.
void Headwear(Pen pen, Hat hat, Hat own = Hat::None, const Ornament& ornament = {});
/// Round a neck on the origin.
void Scarf(Pen pen, Colour colour = kGreen);

}  // namespace tinsel::art
