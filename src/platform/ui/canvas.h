#pragma once

#include "platform/gfx/renderer.h"

namespace tinsel {

/// Draws the graphics at and below its object in the order of the tree, for the cameras that see its object's layer,
/// and lets touches find them. Disabling it hides everything below it, other canvases too, but leaves it active.
class Canvas : public Renderer {
 public:
  /// Whether raycasts look at it.
  bool takesTouches = true;
  /// Within another canvas: drawn in its place in that one's tree, instead of by its own layer and order.
  bool drawnInPlace = false;

  /// Makes its object, a root, cover the screen with a space that is `height` units high.
  void CoverScreen(float height);

  void Draw(Batch& batch) override;
  bool IsSeenBy(LayerMask cullingMask) const override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tinsel
