#pragma once

#include "scenes/node.h"

namespace tinsel {

class PopupManager;
class WindowManager;

/// The parts of the main scene that its builders share. It lasts only while the scene is being built.
struct MainScene {
  /// Always active: the place for components that show nothing.
  Node managers;

  /// Draws the drawing. It rests while the index or the library covers the screen.
  Node mainCamera;
  /// On the main camera, and inactive until the effects screen shows its preview.
  Node lutCamera;
  /// The drawing's place in the world, at the middle of `viewport`.
  Node drawing;
  /// Within `drawing`; whatever lies in here is zoomed and panned.
  Node zoomContainer;

  /// The whole screen, 1000 units high.
  Node screen;
  /// The screen less the banner's strip; all of the following lie in it.
  Node gui;
  /// Holds `colouring` and `effects`. It never moves; the menus slide off it.
  Node stage;
  Node colouring;
  /// What the colouring screen's bars leave free for the drawing.
  Node viewport;
  Node effects;
  /// Holds `library` (the categories, their pages and the gallery) and `index`.
  Node menus;
  Node library;
  Node index;
  Node popups;

  Ref<WindowManager> windows = {};
  Ref<PopupManager> popupManager = {};
};

/// Builds everything that the app shows after loading. The stage, the library and the index stay active throughout;
/// out of view they are only neither drawn nor touched.
void BuildMainScene();

}  // namespace tinsel
