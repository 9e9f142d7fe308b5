#pragma once

#include <functional>

namespace tinsel {

/// What the host lays over the whole app, such as an advert or a rating sheet: the host tells whether one is up, and
/// the app opens nothing of its own in front of it meanwhile.
class HostLayer {
 public:
  /// Until the host sets one, nothing is up.
  static void SetProbe(std::function<bool()> isUp);
  static bool IsUp();
};

}  // namespace tinsel
