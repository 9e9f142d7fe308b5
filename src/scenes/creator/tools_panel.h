#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Fills the sheet that the mandala creator has in place of the colouring tools.
void BuildCreatorToolsPanel(Node panel);

}  // namespace tinsel
