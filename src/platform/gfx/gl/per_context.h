#pragma once

#include <optional>

namespace tinsel {

/// Which OpenGL context is current, by number, for the objects of ours that live as long as it does. Asking the
/// driver whether it still knows an object would make a driver that runs on a thread of its own wait for it each
/// time, and another context might know another object by the same name.
class GlContexts {
 public:
  /// The host calls this whenever it has made a new context current. What was made for the last one is forgotten,
  /// not deleted: it went with that context.
  static void Began();
  /// 0 before the first.
  static unsigned Current();
};

/// A value that is made once for each context, on its first use there, by `make`. The main thread's alone.
template <class T>
class PerContext {
 public:
  explicit PerContext(T (*make)()) : make(make) {}

  T& Get() {
    if (!value || context != GlContexts::Current()) {
      value.reset();  // Before the next is made, should it throw.
      value = make();
      context = GlContexts::Current();
    }
    return *value;
  }

 private:
  T (*make)();
  std::optional<T> value;
  unsigned context = 0;
};

}  // namespace tinsel
