#pragma once

#include "artwork/kit/ornament.h"

// Buildings and street furniture. All stand on the origin.

namespace tinsel::art {

/// Seen from its gable: 380 wide and 400 high.
void Cottage(Pen pen, Colour walls = kRed, const Ornament& cladding = {});
/// Seen from its long side: 500 wide and 380 high.
void LogCabin(Pen pen);
/// A tall town house, 200 wide, of 130 a storey and a gable of 130.
void TownHouse(Pen pen, int storeys, Colour walls);
/// 420 wide and 640 high.
void Church(Pen pen);
/// 460 wide and 250 high.
void Igloo(Pen pen);
/// 320 wide and 260 high; `visitor` is drawn in it, with the origin on its rim.
void Chimney(Pen pen, const Motif& visitor = {});
/// 640 high.
void LampPost(Pen pen);
/// 480 high, with a board 340 wide.
void Signpost(Pen pen, const char* text);
/// 200 wide and 440 high.
void PostBox(Pen pen);
/// An open stable, 860 wide and 640 high.
void Stable(Pen pen);
/// Flat roofs and domes, 620 wide and 300 high.
void Town(Pen pen);
/// 520 high; its crown spans 400.
void Palm(Pen pen);

}  // namespace tinsel::art
