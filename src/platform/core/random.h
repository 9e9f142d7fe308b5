#pragma once

#include <cstdint>

namespace tinsel {

/// The run's one source of chance. The same seed gives the same numbers.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From 0 up to, but not including, 1.
  static float Value();
  /// From `low` up to, but not including, `high`; `low` when there is nothing between them.
  static int Range(int low, int high);
  static float Range(float low, float high);
};

}  // namespace tinsel
