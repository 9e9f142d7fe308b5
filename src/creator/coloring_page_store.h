#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The two ways out of the mandala creator. Both zoom out first, so that the whole design shows behind the question.
class ColoringPageStore : public Singleton<ColoringPageStore> {
 public:
  /// Offers to make a colouring page, if there is a design.
  void TryCreateColoringPageFromMandala();
  /// Goes home, offering to save the design if there is one.
  void TrySaveCreatedMandala();
};

}  // namespace tinsel
