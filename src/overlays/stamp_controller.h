#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Fills the stamp library's panel.
class StampController : public Singleton<StampController> {
 public:
  void SetSlowLoad(bool /*slow*/) {}
};

}  // namespace tinsel
