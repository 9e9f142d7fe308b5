#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Fills the sheet under a finished picture on the colouring screen.
void BuildShareOnFinishPanel(Node panel);

}  // namespace tinsel
