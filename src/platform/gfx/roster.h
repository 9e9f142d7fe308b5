#pragma once

#include <list>
#include <memory>

#include "platform/core/per_run.h"

namespace tinsel {

/// A member that keeps its owner, for as long as it lives, in the run's list of every `T`.
template <class T>
class Roster {
 public:
  explicit Roster(T* owner) : list(Shared()), place(list->insert(list->end(), owner)) {}
  Roster(const Roster&) = delete;
  ~Roster() { list->erase(place); }

  /// In the order of their making.
  static const std::list<T*>& All() { return *Shared(); }

 private:
  using List = std::shared_ptr<std::list<T*>>;

  static const List& Shared() {
    static PerRun<List> shared;
    if (!*shared) shared = std::make_shared<std::list<T*>>();
    return *shared;
  }

  List list;
  typename std::list<T*>::iterator place;
};

}  // namespace tinsel
