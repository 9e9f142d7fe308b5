#pragma once

#include "library/fwd.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tinsel {

/// A bar that is never quite empty, and never longer than its frame.
class ProgressbarView : public Component {
 public:
  static constexpr float MINIMUM_PROGRESS_BAR_PERCENTAGE = 0.05f;

  Ref<SceneObject> progressBarImages;
  /// The filled part, which has an `Image`.
  Ref<Transform> progressBar;

  void ToggleProgessBar(bool isOn);
  /// Takes a fraction, and flashes. Does nothing while the bar is off.
  void SetBarPercentage(float percentage);
  void ResetBar() { ShowFraction(0); }

 private:
  void Awake() override;
  void ShowFraction(float fraction);

  Color restingColor;
  bool isProgressBarActive = false;
};

/// Counts the coloured areas of the page, and keeps that count in the drawing's saved data.
class ProgressbarController : public Component {
 public:
  Ref<ProgressbarView> progressbarView;

  void StoreProgress() const;

 private:
  void Start() override;
  void ResetProgressBar(const ColoringPagePtr& coloringPage);
  void OnColorFillArea() { Count(1); }
  void OnRemoveFillAreaColor() { Count(-1); }
  void Count(int change);
  float Fraction() const { return static_cast<float>(numberOfAreasColored) / numberOfAreas; }

  int numberOfAreas = 0;
  int numberOfAreasColored = 0;
  bool isShowingProgressBar = false;
};

}  // namespace tinsel
