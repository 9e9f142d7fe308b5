#pragma once

#include "foundation/singleton.h"
#include "library/fwd.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// Saves and loads the user's work.
class SaveLoad : public Singleton<SaveLoad> {
 public:
  SpritePtr LoadSpriteOfOriginalColoringPage(const ColoringPageModel&) { return nullptr; }
};

}  // namespace tinsel
