#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Lets the user design a mandala and makes a colouring page of it.
class MandalaCreator : public Singleton<MandalaCreator> {
 public:
  bool IsMandalaAvailableForColoring() const { return false; }
  void BtnCreateMandalaColoringPage() {}
  void handleHomeButtonWhenCreating() {}
  void handleYesButtonOnSavePopup() {}
  void handleNoButtonOnSavePopup() {}
};

}  // namespace tinsel
