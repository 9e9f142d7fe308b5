#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

inline constexpr char kLoadingScene[] = "_Loading";
inline constexpr char kMainScene[] = "_MainScene";

/// Loads the main scene beside the loading scene, and removes the latter once the app is under way.
class LoadingApp : public Component {
 public:
  std::vector<std::string> waitingProgressTextMsgs;
  float waitForSecondsNextText = 5;
  /// Raised with one waiting text after another, in random order and each at most once.
  Event<const std::string&> OnWaitingText;

 private:
  void Start() override;
  Routine LoadMainScene();
  Routine ShowWaitingTexts();
};

}  // namespace tinsel
