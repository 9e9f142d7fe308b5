#pragma once

#include <string>

#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Makes its button pulse every two seconds until it has been used once. Of several, the highest priority pulses.
class tutorialBumb : public Component {
 public:
  int priority = 0;

  /// Lasts across runs, under the name of its object.
  bool TutorialEnded() const;
  void SetTutorialEnded(bool ended);
  /// For the button's click.
  void endTutorial();

 private:
  void OnEnable() override { StartRoutine(Bump()); }
  Routine Bump();
  std::string Key() const;

  static inline PerRun<int> highestPriorityRunning;
};

}  // namespace tinsel
