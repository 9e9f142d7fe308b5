#pragma once

namespace tinsel {

struct MainScene;

/// Adds the effects preview with its frame, the effects screen, and sharing with its popups. It follows the canvas.
void BuildFinishing(MainScene& scene);

}  // namespace tinsel
