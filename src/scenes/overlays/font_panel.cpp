#include "scenes/overlays/font_panel.h"

#include "overlays/text_controller.h"

namespace tinsel {

void BuildFontPanel(Node panel) { panel.Add<TextController>(); }

}  // namespace tinsel
