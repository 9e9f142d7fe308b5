#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;
class PrimaryColorModel;

/// Shows a palette's base colour, and a mark while the palette is the selected one.
class PrimaryColorButtonView : public Component {
 public:
  Ref<PrimaryColorModel> palette;
  Ref<Image> colorImage;
  Ref<SceneObject> activeIndicator;

  void ShowAsActive(bool isThisOneActive);
  void OnAnyPrimaryButtonClicked(const PrimaryColorModel& clickedPrimary, bool changeSpeficButton);

 private:
  void Awake() override;
};

/// Selects its palette: at a tap, as the default of its group, and when the eye dropper finds one of its colours.
class PrimaryColorButtonController : public Component {
 public:
  /// The palette last selected by a tap or as the default; empty before the first.
  static const std::string& CurrentPrimaryColorName() { return *currentPrimaryColorName; }

  Ref<PrimaryColorModel> primaryColor;
  Ref<PrimaryColorButtonView> thisPrimaryButtonView;

  void OnThisPrimaryButtonClickHandler();

 private:
  void Awake() override;
  void Start() override;
  void Select();
  void SelectIfDefault();
  bool IsOnShow() const;
  void handleColorChangedByOtherMethod(Color color);

  static inline PerRun<std::string> currentPrimaryColorName;
};

}  // namespace tinsel
