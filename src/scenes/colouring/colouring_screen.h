#pragma once

namespace tinsel {

struct MainScene;

/// Adds the `GUISelector` with the two layouts of the colouring interface, and fills the colour-picker popups.
void BuildColouringScreen(MainScene& scene);

}  // namespace tinsel
