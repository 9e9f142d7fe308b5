#pragma once

#include "platform/scene/component.h"
#include "startup/settings_theme.h"

namespace tinsel {

/// Gives an install that was made during the test one of two scenarios for good, and reports it once in every run.
class ABTest : public Component {
 public:
  static void SetABTestSettings();
  static void setCurrentScenario();
  static SettingsTheme::Scenarios currentScenario();

 private:
  void Awake() override { SetABTestSettings(); }
};

}  // namespace tinsel
