#pragma once

#include "library/tiles/library_view.h"

namespace tinsel {

/// How much higher than wide a tile with that footer is.
float HeightOf(TileFooter footer);

void BuildCategoryTile(SceneObject& root);
void BuildPageTile(SceneObject& root, TileFooter footer);

}  // namespace tinsel
