#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tinsel {

/// Runs `action` at the next `ResetPerRunState`.
void AtEndOfRun(std::function<void()> action);

/// Drops the value of every `PerRun`, the last made first.
void ResetPerRunState();

/// A static that lasts for one run of the app: made on first use, and gone when the engine is torn down.
/// Main thread only. Read it with `*` or `->`.
template <class T>
class PerRun {
 public:
  PerRun() = default;
  /// Every run starts with a copy of `initial`.
  explicit PerRun(T initial) : make([initial] { return std::make_unique<T>(initial); }) {}

  T& operator*() {
    if (!value) {
      value = make ? make() : std::make_unique<T>();
      AtEndOfRun([this] { value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

  PerRun& operator=(T next) {
    **this = std::move(next);
    return *this;
  }

 private:
  std::unique_ptr<T> value;
  std::function<std::unique_ptr<T>()> make;
};

}  // namespace tinsel
