#pragma once

#include "artwork/picture.h"

// The pictures of the app's own screens.

namespace tinsel::art {

/// For each frame its top left corner, the left half of its top bar and the upper half of its left bar.
void AddFrames(Pictures& pictures);

/// The loading picture, the index background, the tutorial hand and the icons.
void AddScreenPictures(Pictures& pictures);

}  // namespace tinsel::art
