#pragma once

#include "scenes/node.h"

namespace tinsel {

struct MainScene;

/// What the builders of the tools share. Every layer has the canvas's size, with a unit for each canvas pixel and its
/// origin in the middle.
struct CanvasScene {
  /// Always active: the place for the tools' components.
  Node tools;
  Node fills;
  Node strokes;
  /// The parent of every stamp and text, from the back to the front.
  Node stampsAndTexts;
  Node creatorCanvas;
};

/// Builds the layers of the drawing in the zoom container, the tools, and what runs them.
void BuildCanvas(MainScene& scene);

}  // namespace tinsel
