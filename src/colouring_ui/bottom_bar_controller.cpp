#include "colouring_ui/bottom_bar_controller.h"

namespace tinsel {

void BottomBarController::Awake() {}
void BottomBarController::handleDrawingStart() {}
void BottomBarController::ShowBarForTextTool(std::string_view) {}

}  // namespace tinsel
