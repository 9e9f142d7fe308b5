#pragma once

#include "artwork/kit/ornament.h"

// What the characters ride in and carry.

namespace tinsel::art {

/// Stands on the origin, 560 long, heading right. `riders` is drawn in it, with the origin on its floor.
void Sleigh(Pen pen, const Motif& riders = {});
/// Stands on the origin, 400 long, heading right; its seat is at y = -80.
void Sledge(Pen pen);
/// Centred on the cockpit, 760 long, heading right; `pilot` stands 150 below the rim.
void Plane(Pen pen, const Motif& pilot);
/// The middle of the basket's rim is on the origin; the top is at y = -720.
void HotAirBalloon(Pen pen, const Motif& crew);
/// Full of presents; stands on the origin, 300 wide and 400 high.
void Sack(Pen pen, const Ornament& ornament = {});

// These are held at the origin.
void HandLantern(Pen pen);
void Broom(Pen pen);
void HandBell(Pen pen);
/// A long list that hangs down 300.
void Scroll(Pen pen);
void StarWand(Pen pen);

// These are centred on the origin, about 170 wide, to be hugged.
void Present(Pen pen);
void Book(Pen pen);
void Envelope(Pen pen);

}  // namespace tinsel::art
