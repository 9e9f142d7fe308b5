#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Adds the text and stamp tools to `tools`. What they place hangs under `container`.
void BuildOverlayTools(Node tools, Node container);

}  // namespace tinsel
