#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The texts on the drawing, and which of them is being edited.
class TextManager : public Singleton<TextManager> {
 public:
  bool IsTextInEditMode() const { return false; }
  void DeactivateTextEditMode(bool /*pTappedGreenButtonInToolset*/, bool /*animation*/) {}
};

}  // namespace tinsel
