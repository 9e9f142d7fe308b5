#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Shares and prints pictures.
class SocialManager : public Singleton<SocialManager> {
 public:
  void GoToPuzzleAppStorePage() {}
};

}  // namespace tinsel
