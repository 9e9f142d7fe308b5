#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The effects screen.
class PostProcessView : public Singleton<PostProcessView> {
 public:
  void GoBackToPreviousScreen() {}
};

}  // namespace tinsel
