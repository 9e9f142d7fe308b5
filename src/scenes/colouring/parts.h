#pragma once

#include <string_view>

#include "scenes/colouring/measures.h"
#include "scenes/widgets.h"

// What the two layouts of the colouring interface are put together from.

namespace tinsel {

class BottomBarController;
class ExtendBarView;
struct MainScene;

/// A round button for the tool row, which turns berry while its hidden part "Selected" is shown. Its part "Face" is a
/// little smaller than the touch area, so that seven fit side by side on the narrowest screen.
Node BarButton(Node parent, std::string_view name, Icon icon);
/// The room between those buttons, and at the ends of their row.
float BarGap();

/// Home, back and OK, with or without the progress bar between them.
Node BuildTopBar(Node parent, bool withProgress);

/// The 2021 layout's four tool buttons, and the 2020 layout's menu. Each goes into a row.
void BuildToolButtons(Node row);
void BuildToolsMenu(Node row);

/// The colour cells, and the two groups of palettes under them.
void BuildColours(Node panel, BottomBarController& bar);
/// The row of swatches and its plus button. Its controller goes on `host`, which must stay active.
void BuildColourHistory(Node strip, Node host);

/// The style button in `slot`, and its two selectors, which rise from the pivot of `extendBar`.
void BuildStyleTools(Node slot, Node extendBar);

/// The tutorial's hand, which stays hidden until it is given a gesture. Its node has the `HandManager`.
Node BuildTutorialHand(Node parent);

void BuildColorPickerPopups(MainScene& scene);

}  // namespace tinsel
