#pragma once

namespace tinsel {

struct MainScene;

/// Adds the `WindowManager`, the slides between its screens and the panel with which it blocks input.
void BuildNavigation(MainScene& scene);

}  // namespace tinsel
