#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace tinsel {

struct IListExtensions {
  /// Shuffles in place with the run's generator.
  template <class List>
  static void Shuffle(List& ts) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) std::swap(ts[i], ts[Random::Range(i, count)]);
  }
};

struct ArrayExtensions {
  /// Calls `action` with every position in an array of those lengths. The first index changes fastest.
  static void ForEach(std::span<const int> lengths, const std::function<void(std::span<const int>)>& action);
};

}  // namespace tinsel
