#pragma once

#include <string_view>

#include "foundation/singleton.h"
#include "library/fwd.h"

namespace tinsel {

/// Shares and prints pictures.
class SocialManager : public Singleton<SocialManager> {
 public:
  enum class SharingMethod { General, Facebook, Whatsapp, Twitter, Email, Puzzle, Print };

  bool IsSharingMethodAvailable(SharingMethod) const { return false; }
  void ShareColoringPage(SharingMethod, const ColoringPagePtr&, std::string_view /*sharedFrom*/) {}
  void GoToPuzzleAppStorePage() {}
};

}  // namespace tinsel
