#pragma once

namespace tinsel {

struct CanvasScene;
struct MainScene;

/// Builds the mandala creator, its drawers and its helper lines.
void BuildCreator(MainScene& scene, const CanvasScene& canvas);

}  // namespace tinsel
