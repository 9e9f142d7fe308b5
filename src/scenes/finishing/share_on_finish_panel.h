#pragma once

#include "scenes/node.h"

namespace tinsel {

/// Fills the sheet under a finished picture on the colouring screen.
void BuildShareOnFinishPanel(Node panel);

/// Fills a column with the buttons that share the drawing that is open.
void ShareCurrentDrawingButtons(Node column);

}  // namespace tinsel
