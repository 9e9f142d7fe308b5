#pragma once

#include <functional>

#include "platform/core/ref.h"

namespace tinsel {

/// A callback that calls a method of `owner`, and does nothing once the owner is gone.
template <class T, class Method>
auto WhileAlive(T* owner, Method method) {
  return [owner = Ref<T>(owner), method](auto&&... arguments) {
    if (owner) std::invoke(method, *owner, std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace tinsel
