#pragma once

#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

class IDrawer;

/// Lets the user design a mandala and makes a colouring page of it.
class MandalaCreator : public Singleton<MandalaCreator> {
 public:
  static inline StaticEvent<bool> OnCreatedMandalaReadyForColoring;

  bool IsMandalaAvailableForColoring() const { return false; }
  void BtnCreateMandalaColoringPage() {}
  void handleHomeButtonWhenCreating() {}
  void handleYesButtonOnSavePopup() {}
  void handleNoButtonOnSavePopup() {}
  IDrawer* ActiveCreatorDrawingTool() const { return nullptr; }
  void ClearObjects() {}
  void CreateAllPointsInLines() {}
  void SetOkButtonStatus(bool /*active*/) {}
  void undoLastLinePoints(int /*undoPointer*/) {}
  void ShowHelperLines(bool /*doshow*/) {}
};

}  // namespace tinsel
