#pragma once

#include "scenes/node.h"
#include "scenes/theme.h"

namespace tinsel {

struct Scroller {
  Node view;     ///< Has the `ScrollView` and fills its parent until it is placed otherwise.
  Node content;  ///< Takes the items.
};

/// A clipped scroll view whose content has no layout yet and starts at the left or the top.
Scroller ScrollArea(Node parent, std::string_view name, Axis axis);

/// Scroll views whose padded content grows with its items.
Scroller ScrollRow(Node parent, std::string_view name, float gap = theme::kGap);
Scroller ScrollColumn(Node parent, std::string_view name, float gap = theme::kGap);
Scroller ScrollGrid(Node parent, std::string_view name, int columns, float cellAspect = 1, float gap = theme::kGap);

/// A slim `Slider` along the right edge of a vertical scroller that shows how far it is scrolled.
Node ScrollIndicator(const Scroller& scroller);

}  // namespace tinsel
