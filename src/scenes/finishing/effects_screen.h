#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Makes `root` the effects screen around `picture`, with its tabs and its share panel.
void BuildEffectsScreen(Node root, Ref<Transform> picture);

}  // namespace tinsel
