#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Keeps its object over the screen until the remote settings are in, or overdue, and the app draws smoothly.
class SplashLoader : public Component {
 public:
  /// Raised once in a run, as the splash goes.
  static inline StaticEvent<> OnSplashLoaderHide;

  float SecondsWaitForSettingsOnFirstSession = 0;

 private:
  void Awake() override;
  void Start() override;
  void handleRemoteSettingsRetrieved();
  Routine WaitForSettings();
  Routine Hide();

  bool isSplashLoaderHidden = false;
};

}  // namespace tinsel
