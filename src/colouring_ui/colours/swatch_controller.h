#pragma once

#include <string>
#include <vector>

#include "library/fwd.h"
#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

class SwatchColorButtonView;
class SwatchView;

/// The colours that the user keeps at hand for a drawing. They are stored whenever it is saved, and come back with it.
class SwatchController : public Component {
 public:
  static constexpr int MAX_SWATCHES_ALLOWED = 8;

  /// Gives its root a `SwatchColorButtonView`, and places it in the first slot.
  Template SwatchButtonTemplate;
  Ref<Transform> SwatchButtonContainer, SwatchPlusButton;
  Ref<SwatchView> swatchView;

  /// Adds the current colour. The eighth swatch takes the plus button's place.
  void HandlePlusButtonClick();
  /// Selects the swatch that has the current colour, and answers whether there is one.
  bool ActivateColorIfAlreadyPresent();
  bool IsPlusButtonVisible() const { return std::ssize(allSwatchButtons) < MAX_SWATCHES_ALLOWED; }
  /// A colour was added or replaced: the history of a saved work is stored at once, as nothing else may save it.
  void HistoryChanged() const;

 private:
  void Awake() override;
  SwatchColorButtonView& CreateSwatch(Color color);
  SwatchColorButtonView* Find(Color color) const;
  void handleColorChangedByOtherMethod(Color color);
  void ClearSwatches();
  void SaveSwatchColors(const std::string& workName) const;
  void AddSwatchColorsForSavedPage(const ColoringPagePtr& model);

  std::vector<Ref<SwatchColorButtonView>> allSwatchButtons;  ///< The one made last comes first.
  float timeStampLastAdd = 0;
};

}  // namespace tinsel
