#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;
enum class DrawingModes;
struct FloodFillPatternModel;

/// The style button: it opens the active tool's selector, and shows what the next fill will look like.
class SettingsButtonView : public Component {
 public:
  Ref<SceneObject> gradientSelectButton, linestyleSelectButton;
  Ref<Image> fillSettingsExample;

  void MakeGradientOnButton();

 private:
  void Start() override;
  void OnEnable() override;
  void setButtonToDrawingMode(DrawingModes mode);
};

/// Chooses one of `SettingsTheme::FillEffects` for the next fills.
class FloodfillEffectSettingsButtonView : public Component {
 public:
  static inline StaticEvent<const FloodfillEffectSettingsButtonView*> OnFloodfillEffectButtonPressed;

  Ref<SceneObject> activeIndicator;
  /// Its material shows the effect.
  Ref<Image> effectImage;
  bool changeColorOfMaterial = true;
  int IndexFillEffect = 0;

  void ClickThisButton() { Select(true); }

 private:
  void Awake() override;
  void Select(bool logInAnalytics);
  void resetForNewColoring();
  void changeColor();
};

/// Chooses one of `SettingsTheme::FillPatterns` for the next fills.
class PatternSettingsButtonView : public Component {
 public:
  static inline StaticEvent<const PatternSettingsButtonView*> OnPatternButtonPressed;

  Ref<SceneObject> activeIndicator;
  /// Its material shows the pattern.
  Ref<Image> exampleImage;
  bool changeColorOfButton = true;
  int indexFillPattern = 0;

  /// All buttons keep to the scenario that was in force when the first one asked.
  const FloodFillPatternModel& FloodFillPatternSettings() const;
  void ClickThisButton();

 private:
  void Awake() override;
  void setPatternExample();
  void resetForNewColoring();

  static inline PerRun<std::optional<std::int64_t>> patternScenario;
};

}  // namespace tinsel
