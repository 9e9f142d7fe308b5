#pragma once

#include "artwork/figures/pose.h"

// Animals that stand upright like people. See `Figure`; a pose with a cloth gives them a jumper.

namespace tinsel::art {

void Deer(Pen pen, const Pose& pose = {});
void Teddy(Pen pen, const Pose& pose = {});
void PolarBear(Pen pen, const Pose& pose = {});
void Fox(Pen pen, const Pose& pose = {});
void Rabbit(Pen pen, const Pose& pose = {});
void Mouse(Pen pen, const Pose& pose = {});
void Cat(Pen pen, const Pose& pose = {});
void Puppy(Pen pen, const Pose& pose = {});
void Penguin(Pen pen, const Pose& pose = {});

/// Centred on the origin; the antlers reach up to y = -250.
void DeerHead(Pen pen, const Pose& pose = {});

}  // namespace tinsel::art
