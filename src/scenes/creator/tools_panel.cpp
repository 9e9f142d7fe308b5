#include "scenes/creator/tools_panel.h"

namespace tinsel {

void BuildCreatorToolsPanel(Node) {}

}  // namespace tinsel
