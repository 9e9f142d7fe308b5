#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;
class SwatchController;

/// One colour of the history. A tap selects it; a hold replaces it with the current colour.
class SwatchColorButtonView : public Component {
 public:
  static constexpr float TIME_LONG_PRESS = 0.5f;

  static inline StaticEvent<> OnSwatchButtonActivated;
  /// The marked swatch, if any.
  static Ref<SwatchColorButtonView> CurrentlyActiveSwatchButtonView() { return *currentlyActive; }

  Ref<Image> colorCircle, activeIndicator;
  Ref<SwatchController> controller;

  Color32 ThisButtonColor() const { return thisButtonColor; }
  void SetColorToColor(Color colr);

  void OnPressButton();
  void OnReleaseButton();
  /// Makes its colour the current one, and takes the mark.
  void MakeActive();
  void ShowInactive();

  void ShowPunch(float delay);
  void SetPositionOnIndexedPosition(int index);
  void DestroyThisSwatchButton();

 private:
  static inline PerRun<Ref<SwatchColorButtonView>> currentlyActive;
  Color32 thisButtonColor;
  float timeButtonPressed = 0;
};

}  // namespace tinsel
