#pragma once

#include <memory>

#include "platform/core/per_run.h"
#include "platform/core/ref.h"

namespace tinsel {

/// The host's side of the interface `T` for this run.
template <class T>
class Service {
 public:
  static void Provide(std::shared_ptr<T> implementation) { provided = std::move(implementation); }
  static bool IsProvided() { return *provided != nullptr; }

  /// Throws when the host has provided none.
  static T& Get() {
    if (!IsProvided()) ThrowEmptyRef(typeid(T*));
    return **provided;
  }

 private:
  static inline PerRun<std::shared_ptr<T>> provided;
};

}  // namespace tinsel
