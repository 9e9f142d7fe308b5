#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// Fills the font panel.
class TextController : public Component {
 public:
  void loadTextTemplates() {}
};

}  // namespace tinsel
