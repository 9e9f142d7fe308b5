#pragma once

#include "platform/scene/component.h"

namespace tinsel {

class Button;
class Slider;

/// Passes the controls of the creator's tools panel on to whoever does their work.
class CreatorToolsView : public Component {
 public:
  /// Active while there is a design to make a page of.
  Ref<Button> OKButton;
  Ref<Slider> segmentSlider;

  void HandleClickMirroredButton(bool toggleOn);
  void HandleClickFreehandButton(bool toggleOn);
  void HandleClickStraightLineButton(bool toggleOn);
  void HandleClickEllipseButton(bool toggleOn);
  void HandleClickDiamondButton(bool toggleOn);
  void HandleClickTriangleButton(bool toggleOn);
  void HandleSlideChangeSegments(float segments);
  void HandleTouchUpAfterChangeSegments();
  void HandleClickOKButton();
  void HandleClickHomeButton();
  void HandleClearButton();

 private:
  void Awake() override;
  void OnEnable() override;

  bool changingSegmentsOnEnable = false;
};

}  // namespace tinsel
