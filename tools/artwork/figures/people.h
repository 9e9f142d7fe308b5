#pragma once

#include "artwork/figures/pose.h"

// The people of the North Pole, and the two that children make. See `Figure`; heads are centred on the origin.

namespace tinsel::art {

void Santa(Pen pen, const Pose& pose = {});
void SantaHead(Pen pen, const Pose& pose = {});
void MrsClaus(Pen pen, const Pose& pose = {});
void Elf(Pen pen, const Pose& pose = {});
void ElfHead(Pen pen, const Pose& pose = {});
void Girl(Pen pen, const Pose& pose = {});
void Boy(Pen pen, const Pose& pose = {});
void Snowman(Pen pen, const Pose& pose = {});
void SnowmanHead(Pen pen, const Pose& pose = {});
void Gingerbread(Pen pen, const Pose& pose = {});
/// A gnome, all hat and beard.
void Gnome(Pen pen, const Pose& pose = {});

/// A bare face with ears, for other hair and headdresses to go on.
void ChildFace(Pen pen, Mood mood, Colour skin = kSkin);

}  // namespace tinsel::art
