#pragma once

#include "scenes/node.h"

namespace tinsel {

class FillDrawer;

/// Adds the fill tool to `managers`, with its materials, the eye dropper and the area counter. Fills go into `fills`,
/// whose origin is the centre of the canvas and whose unit is a canvas pixel.
FillDrawer& BuildFillTool(Node managers, Node fills);

}  // namespace tinsel
