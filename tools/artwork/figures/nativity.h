#pragma once

#include "artwork/figures/pose.h"

// The people of the Christmas story. See `Figure`; they wear robes, and either stand or kneel (90 lower).

namespace tinsel::art {

void Mary(Pen pen, const Pose& pose = {});
void Joseph(Pen pen, const Pose& pose = {});
void Shepherd(Pen pen, const Pose& pose = {});
/// The wings span 480.
void Angel(Pen pen, const Pose& pose = {});

// Each king carries his gift unless the pose gives him something else.
void Melchior(Pen pen, const Pose& pose = {});
void Caspar(Pen pen, const Pose& pose = {});
void Balthazar(Pen pen, const Pose& pose = {});

/// In swaddling clothes, centred on the origin, 220 long.
void Baby(Pen pen);
/// With the baby in it; stands on the origin, 320 wide and 270 high.
void Manger(Pen pen);
/// A shepherd's crook, held at the origin 260 above its foot.
void Crook(Pen pen);

// The kings' gifts, centred on the origin, about 130 across.
void Casket(Pen pen);
void Censer(Pen pen);
void MyrrhJar(Pen pen);

}  // namespace tinsel::art
