#pragma once

#include "colouring_ui/styles/extend_bar_view.h"

namespace tinsel {

/// Keeps the row of swatches centred, and out of the extend bar's way. Its slots run rightwards from the container's
/// origin, where the plus button is.
class SwatchView : public Component {
 public:
  static constexpr float DISTANCE_BETWEEN_BUTTONS = 45;
  static constexpr float TIME_USED_FOR_ADDING_COLOR = 0.5f;
  static constexpr float TIME_CONSTANT_FOR_SHOW_HIDE = 0.1f;

  /// Slides something sideways by so many slots, from where its last slide ends.
  static void Slide(Transform& item, float slots);

  Ref<SceneObject> swatchesContainer;

  void SetViewForNumberOfSwatches(int number, bool plusButtonVisible);
  void MoveContainerToLeft() { Slide(swatchesContainer->GetTransform(), -0.5f); }
  void ResetSwatchBar() { SetViewForNumberOfSwatches(0, true); }
  void HandleExtendBar(ExtendBarView::extendBarCurrentStatus mode);

 private:
  void Awake() override { ExtendBarView::OnExtendBarShow.Add(this, &SwatchView::HandleExtendBar); }
};

}  // namespace tinsel
