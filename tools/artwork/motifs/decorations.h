#pragma once

#include "artwork/kit/ornament.h"

// Things to hang up and set out. Each is centred on the origin and fits a radius of about 100; whatever hangs does so
// from (0, -100), and whatever stands has its foot at y = 90.

namespace tinsel::art {

void RoundBauble(Pen pen, const Ornament& ornament = {});
void DropBauble(Pen pen, const Ornament& ornament = {});
void OnionBauble(Pen pen, const Ornament& ornament = {});
void Icicle(Pen pen);
void HangingHeart(Pen pen, const Ornament& ornament = {});
void FacetedStar(Pen pen, int points = 5);
void JingleBell(Pen pen);
/// A bell with a patterned skirt.
void FancyBell(Pen pen, const Ornament& ornament = {});
void Bulb(Pen pen, Colour colour = kYellow);
void Cracker(Pen pen, const Ornament& ornament = {});

/// A snow crystal of one of four kinds, best at a radius of 60 page units or more.
void Crystal(Pen pen, int kind = 0);

/// Stands on the origin, with a flame 60 high on top of `height`.
void Pillar(Pen pen, double width, double height, const Ornament& ornament = {});
/// A candle in a holder.
void Candle(Pen pen);
void CandleLantern(Pen pen);

void Stocking(Pen pen, const Ornament& ornament = {});
void Mitten(Pen pen, const Ornament& ornament = {});
void BobbleHat(Pen pen, const Ornament& ornament = {});
void Jumper(Pen pen, const Ornament& ornament = {});
void Skate(Pen pen, const Ornament& ornament = {});

}  // namespace tinsel::art
