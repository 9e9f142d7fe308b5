#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace tinsel {

/// Where the app stands, as far as a person could tell.
struct AppState {
  std::string screen;          ///< The name of the screen's type; empty while the app is loading.
  std::string popup = "none";  ///< A popup's type, or the name of a question or colour panel.
  std::string page;
  Vec2i canvas;     ///< In its own pixels.
  Rect canvasRect;  ///< On the screen, at the present zoom.
  Color color;
  int undo = 0;
};

/// Only looks: it makes no manager and changes nothing.
AppState ReadAppState();

}  // namespace tinsel
