#pragma once

#include "artwork/figures/pose.h"

// Animals on four legs or on the wing. They stand on the origin and head to the right.

namespace tinsel::art {

enum class Gait { Stand, Walk, Fly, Lie };

/// About 440 long; its back is at y = -270 and its antlers reach -620. Lying, all is 120 lower.
void Reindeer(Pen pen, Gait gait = Gait::Stand, const Pose& pose = {});
/// As big as the reindeer, less the antlers.
void Donkey(Pen pen, Gait gait = Gait::Stand);
void Ox(Pen pen, Gait gait = Gait::Stand);
/// 340 long and 300 high.
void Sheep(Pen pen, Gait gait = Gait::Stand);
/// 560 long and 600 high, with the saddle at (-30, -430); lying, 190 lower.
void Camel(Pen pen, Gait gait = Gait::Stand);

/// 320 long and 260 high.
void Robin(Pen pen, const Pose& pose = {});
/// 260 wide and 330 high.
void Owl(Pen pen, const Pose& pose = {});
/// In flight, centred on the origin, within a radius of 200.
void Dove(Pen pen);

}  // namespace tinsel::art
