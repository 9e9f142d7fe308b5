#include "scenes/finishing/share_on_finish_panel.h"

namespace tinsel {

void BuildShareOnFinishPanel(Node) {}

}  // namespace tinsel
