#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Makes `root` the frame around its parent, in every style that the artwork has.
void BuildPictureFrame(Node root);

/// Covers all of `parent` but `picture` in pine, with the shadow of the picture's frame on it.
void BuildWall(Node parent, Ref<Transform> picture);

}  // namespace tinsel
