#pragma once

#include "artwork/kit/ornament.h"

// For New Year's Eve. Each is centred on the origin and fits a radius of about 100, with its foot at y = 90.

namespace tinsel::art {

/// A burst of one of four kinds.
void Firework(Pen pen, int kind = 0);
/// Points upwards.
void Rocket(Pen pen, const Ornament& ornament = {});
/// Shows five to twelve.
void ClockFace(Pen pen);
void AlarmClock(Pen pen);
void Hourglass(Pen pen);
void Flute(Pen pen);
void Bottle(Pen pen);
/// The knot is at (0, 90).
void PartyBalloon(Pen pen, const Ornament& ornament = {});
void PartyHat(Pen pen, const Ornament& ornament = {});
/// A cone with its point at (-60, 70), and what bursts from it.
void Popper(Pen pen);
void PartyMask(Pen pen);
void MirrorBall(Pen pen);
void Horseshoe(Pen pen);
void Clover(Pen pen);
void Streamer(Pen pen);

}  // namespace tinsel::art
