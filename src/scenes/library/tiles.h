#pragma once

#include "library/tiles/library_view.h"

namespace tinsel {

class InitColoringpageIndex;

/// How much higher than wide a tile with that footer is.
float HeightOf(TileFooter footer);

void BuildCategoryTile(SceneObject& root);
void BuildPageTile(SceneObject& root, TileFooter footer);

/// The picture of the own designs, and the looks of tiles that show line art and coloured work.
void SetTileLooks(InitColoringpageIndex& catalogue);

}  // namespace tinsel
