#pragma once

namespace tinsel {

struct MainScene;

/// Adds the store of saved work, and the camera that pictures the canvas for it.
void BuildSaving(MainScene& scene);

}  // namespace tinsel
