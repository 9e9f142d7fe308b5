#pragma once

#include <cstdint>
#include <utility>

namespace tinsel {

/// Knows whether the picture on the screen is out of date. A frame in which nothing changed is not drawn.
class Redraw {
 public:
  static void Request() { ++revision; }

  /// Stores `value` in `field` and asks for a redraw if that changes it. Answers whether it did.
  template <class T, class U>
  static bool Set(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    Request();
    return true;
  }

  /// Grows with every request: whoever remembers it can tell whether anything changed since.
  static std::uint64_t Revision() { return revision; }

 private:
  static inline std::uint64_t revision = 1;  // Only differences matter, so it may outlast a run.
};

}  // namespace tinsel
