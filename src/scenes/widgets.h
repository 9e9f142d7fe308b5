#pragma once

// Everything that a builder needs.

#include "scenes/node.h"
#include "scenes/theme.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/inputs.h"
#include "scenes/widgets/panels.h"
#include "scenes/widgets/scrollers.h"
#include "scenes/widgets/text.h"
