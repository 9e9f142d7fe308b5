#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Fills the colouring screen's panel for the stamp tool.
void BuildStampPanel(Node panel);

}  // namespace tinsel
