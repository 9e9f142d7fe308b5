#pragma once

#include "scenes/node.h"
#include "scenes/theme.h"

namespace tinsel {

/// A new root on the layer "UI" that covers the screen, in a space 1000 units high.
Node ScreenCanvas(std::string_view name, int sortingOrder = 0);

/// Fills `parent` with a colour and stops touches.
Node Backdrop(Node parent, Color color = theme::kCream);

/// Takes up the room left over in a row or column.
Node Spacer(Node parent, float flex = 1);

/// A fixed distance in a row or column.
Node Gap(Node parent, float length);

/// A row along the top of `parent` with a label "Title" in the middle of it. Add a button, a spacer and a button.
Node TitleBar(Node parent, std::string_view term, Color textColor = theme::kInk);

/// A cream panel with round upper corners along the bottom of `parent`. It stops touches.
Node BottomSheet(Node parent, std::string_view name, float height);

/// A rounded, shadowed panel that stops touches.
Node Card(Node parent, std::string_view name, Color color = kWhite);

struct PopupParts {
  Node root;      ///< Fills the parent; show and hide this.
  Node backdrop;  ///< Dims the screen and stops touches.
  Node card;      ///< A column in the middle, as high as what is put into it.
};

PopupParts PopupCard(Node parent, std::string_view name);

/// A round button with a cross on the top right corner of a popup's card.
Node CloseButton(Node card, std::string_view name = "Close");

}  // namespace tinsel
