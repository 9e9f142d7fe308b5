#pragma once

#include "artwork/kit/ornament.h"

// Toys. Each is centred on the origin and fits a radius of about 100, with its foot at y = 90; all face right.

namespace tinsel::art {

void RockingHorse(Pen pen);
void Drum(Pen pen);
void Engine(Pen pen);
/// Its load stands at y = 20 and is drawn first.
void Wagon(Pen pen, const Ornament& ornament = {});
void Ball(Pen pen);
void ToyBlock(Pen pen, char letter = 'A');
void SpinningTop(Pen pen);
void Robot(Pen pen);
void Nutcracker(Pen pen);
void JackInTheBox(Pen pen);
void Sailboat(Pen pen);
/// Its roof is at y = -14.
void ToyCar(Pen pen);
void Aeroplane(Pen pen);
void Trumpet(Pen pen);
void NestingDoll(Pen pen, const Ornament& apron = {});

/// A spoked wheel of radius 100.
void Wheel(Pen pen);

}  // namespace tinsel::art
