#pragma once

namespace tinsel {

struct MainScene;

/// The start screen: the app's name, a fan of pictures, and the ways to begin colouring.
void BuildIndexScreen(const MainScene& scene);

}  // namespace tinsel
