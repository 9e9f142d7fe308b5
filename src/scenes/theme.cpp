/*
 * Converts the screen's proportions to theme units: 1080 by 2160 pixels give 1000 * 1080 / 2160 =
 * 500.
 */
#include "scenes/theme.h"

#include "platform/scene/application.h"

namespace tinsel::theme {

float ScreenWidth() { return kScreenHeight * Screen::Size().x / Screen::Size().y; }

}  // namespace tinsel::theme
