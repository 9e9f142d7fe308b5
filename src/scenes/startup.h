#pragma once

namespace tinsel {

struct MainScene;

/// Registers the app's two scenes and loads the first, which brings in the other.
void LoadAppScenes();

/// The managers that everything else relies on being awake: the first builder of the main scene.
void BuildStartup(MainScene& scene);

/// The picture that covers the main scene until it is ready.
void BuildSplash(MainScene& scene);

}  // namespace tinsel
