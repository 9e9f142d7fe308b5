#pragma once

#include "colouring_ui/colours/primary_color_model.h"
#include "platform/core/event.h"

namespace tinsel {

class Image;

/// A colour cell's looks: it turns over to change its colour, and has a mark that shows on any colour.
class SpecificColorButtonView : public Component {
 public:
  static constexpr float FLIP_HALF_TIME = 0.12f;

  Ref<SceneObject> toggleActiveIndicator;
  /// It is this that turns over, so the cell can be tapped meanwhile.
  Ref<Image> colorImage;
  Ref<Image> toggleIndicatorImage;

  void SetToggleIndicator(bool on);
  void ChangeColor(Color newColor, float delay);
};

/// One of the cells that show the colours of the selected palette.
class SpecificColorButtonController : public Component {
 public:
  /// The columns that turn over in a second.
  static constexpr float WAVE_SPEED = 50;

  /// At every tap, before any advert.
  static inline StaticEvent<> OnSpecificColorButtonClicked;

  /// The cell applied last, unless the colour has since come from elsewhere.
  static Ref<SpecificColorButtonController> CurrentlyActiveButton() { return *currentlyActiveButton; }
  static void DeactivateAllSpecificButtons();

  Ref<SpecificColorButtonView> thisSpecificColorButtonView;
  SpecificColorButtonModel thisSpecificColorButtonModel;

  void ThisSpecificColorButtonClicked();
  /// Makes its colour the current one, and takes the mark.
  void ThisSpecificColorButtonActivated();
  void HandleOnPrimaryColorChanged(const PrimaryColorModel& palette, bool changeSpecificButtonToDefault);

 private:
  void Awake() override;
  void ActivateAfterTurning();
  void handleColorChangedExternally(Color newColor);
  bool IsTheActiveButton() const { return currentlyActiveButton->Get() == this; }

  static inline PerRun<Ref<SpecificColorButtonController>> currentlyActiveButton;
  /// Counts the user's own choices, so that a palette's default does not override one made while the cells turn.
  static inline PerRun<int> choicesMade;
};

}  // namespace tinsel
