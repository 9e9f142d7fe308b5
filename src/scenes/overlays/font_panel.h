#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Fills the colouring screen's panel for the text tool.
void BuildFontPanel(Node panel);

}  // namespace tinsel
