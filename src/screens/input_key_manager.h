#pragma once

#include <optional>

#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

/// Tells the whole app, on every screen, when a touch begins, has been held long enough to select something, and ends.
class InputKeyManager : public Singleton<InputKeyManager> {
 public:
  enum class Buttons {
    ComplexColorPaletteSetVisible,
    ComplexColorPaletteSetInVisible,
    ColorPaletteHitColor,
    ColorPaletteExtendedHitColor,
    Gradient,
    SelectBarSetInVisible,
    FillSettingsSetInVisible,
    FillSettingsSetVisible,
  };

  static constexpr float TOUCH_WAIT_BEFORE_SELECT_TIME = 0.4f;

  static inline StaticEvent<> OnTouchDown;
  static inline StaticEvent<> OnTouchHoldToSelect;
  static inline StaticEvent<> OnTouchUp;
  static inline StaticEvent<Buttons> OnButtonPressed;

  void UserPressedButton(Buttons button) { OnButtonPressed(button); }

 protected:
  void Update() override;

 private:
  std::optional<float> touchedSince;
  bool holdEventSent = false;
};

}  // namespace tinsel
