#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The stamps on the drawing, and which of them is being edited.
class StampManager : public Singleton<StampManager> {
 public:
  bool IsStampInEditMode() const { return false; }
  void DeactivateStampEditMode(bool /*pTappedGreenButtonInToolset*/, bool /*animation*/) {}
};

}  // namespace tinsel
