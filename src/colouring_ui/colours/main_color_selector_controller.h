#pragma once

#include "colouring_ui/colours/primary_color_model.h"
#include "platform/core/event.h"

namespace tinsel {

/// Where the palettes, the colour cells and the history hear of each other.
class MainColorSelectorController : public Component {
 public:
  /// With true the palette's default cell is to be selected, with false the cell of the current colour.
  static inline StaticEvent<const PrimaryColorModel&, bool> OnChangePrimaryColor;
  static inline StaticEvent<const SpecificColorButtonModel&> OnChangeSpecificColor;

  /// What is painted until the first palette has turned its cells over.
  Color startColor;

  static void PrimaryColorButtonClickHandler(const PrimaryColorModel& model, bool switchSpecificColorButtonToDefault);
  static void SpecificColorClickHandler(const SpecificColorButtonModel& model);

 private:
  void Awake() override;
};

}  // namespace tinsel
