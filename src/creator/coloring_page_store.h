#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The two ways out of the mandala creator.
class ColoringPageStore : public Singleton<ColoringPageStore> {
 public:
  void TryCreateColoringPageFromMandala() {}
  void TrySaveCreatedMandala() {}
};

}  // namespace tinsel
