#pragma once

#include "artwork/figures/pose.h"

namespace tinsel::art {

enum class Hand { Mitten, Bare, Paw, Flipper };
enum class Foot { Boot, Slipper, Paw, Webbed, None };

/// What sets one upright figure apart from another; `Assemble` gives it limbs to suit a pose.
struct Build {
  Point shoulder;
  double armLength, armWidth;
  Colour sleeve;
  std::optional<Colour> cuff;
  Hand hand;
  Colour handColour;

  Point hip;
  double legWidth = 0;
  Colour leg = kWhite;
  Foot foot = Foot::None;
  Colour footColour = kWhite;
  Ornament stockings = {};

  Motif torso;
  Motif head;  ///< Centred on the origin.
  double headY;
  double headScale = 1;
};

void Assemble(Pen pen, const Build& build, const Pose& pose);

}  // namespace tinsel::art
