#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tinsel {

class HandManager;

/// In the first two sessions, shows four gestures with the hand, one at a time and each until the user has made it.
class UI2020TutorialManager : public Component {
 public:
  enum class Tutorial { TapToDraw, SelectSpecificColor, PinchToZoom, SettingsButton, none };

  static constexpr float DEFAULT_AFTER_TIME_CLOSE_TUTORIAL = 15;
  static constexpr float DEFAULT_TIME_START_TUTORIAL_AFTER_SCREENCHANGE = 1;

  Ref<HandManager> handManager;
  /// What the hand points at.
  Ref<Transform> centerOfCanvas, SpecificColorButton, SettingsButton;

 private:
  void Awake() override;
  void OnEnable() override { tryShowNextTutorial(); }
  void Subscribe();
  void tryShowNextTutorial();
  void showNextTutorial();
  void PointAtTarget();
  void endCurrentTutorial();
  /// The user made that gesture.
  void markTutorialAsFinished(Tutorial tut);

  Tutorial currentlyActiveTutorial = Tutorial::none;
  std::vector<Tutorial> tutorialsToBeDone;  ///< Ends with `none`; empty when this run has no hints.
  RoutineHandle routineForNextTutorial, routineForStoppingTutorial;
};

}  // namespace tinsel
