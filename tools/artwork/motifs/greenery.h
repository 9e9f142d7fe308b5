#pragma once

#include "artwork/kit/ornament.h"

// Winter plants. Each is centred on the origin and fits a radius of about 100.

namespace tinsel::art {

void Poinsettia(Pen pen);
/// A bunch that hangs from (0, -100).
void Mistletoe(Pen pen);
/// Hangs from (0, -100).
void PineCone(Pen pen);
/// Points upwards.
void FirSprig(Pen pen);
/// A twig of oval leaves and berries that points upwards.
void BerrySprig(Pen pen);
/// Points upwards.
void HollyLeaf(Pen pen);

/// A thick rope of fir along `spine`, which may be closed.
void FirRope(Pen pen, const Path& spine, double width);

/// A wreath of fir with baubles and a bow.
void FirWreath(Pen pen);

/// Sprigs and holly that spread to both sides, about 400 wide, to go behind a bow or a candle.
void Spray(Pen pen);

}  // namespace tinsel::art
