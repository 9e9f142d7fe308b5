#include "scenes/overlays/stamp_panel.h"

#include "overlays/stamp_controller.h"

namespace tinsel {

void BuildStampPanel(Node panel) { panel.Add<StampController>(); }

}  // namespace tinsel
