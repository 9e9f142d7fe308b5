#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/core/ref.h"

namespace tinsel {

/// The list behind every `Event`, whatever its arguments.
class Subscribers {
 public:
  /// Ends every subscription of `owner`.
  void RemoveAll(const Referable* owner) { Remove(owner, nullptr); }
  void Clear();
  bool HasSubscribers() const;

 protected:
  using MethodKey = std::array<char, sizeof(void (Subscribers::*)())>;
  using Handler = std::function<void(void* arguments)>;

  void Add(const Referable* owner, const MethodKey* method, Handler handler);
  void Remove(const Referable* owner, const MethodKey* method);
  void Raise(void* arguments) const;

 private:
  struct Entry;
  std::vector<std::shared_ptr<Entry>> entries;
};

/// Calls its subscribers in the order in which they came. One added while it is raised is not called, one removed or
/// destroyed is skipped, and one that throws is reported without keeping the others from their turn.
/// A handler takes all of the arguments or none.
template <class... Args>
class Event : public Subscribers {
 public:
  /// Subscribes a method for as long as `owner` lives. Subscribing it again only moves it to the end.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    const auto key = std::bit_cast<MethodKey>(method);
    Subscribers::Add(owner, &key, Wrap(std::bind_front(method, owner)));
  }

  /// Subscribes a function for as long as `owner` lives.
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) void Add(const Referable* owner, Function function) {
    Subscribers::Add(owner, nullptr, Wrap(std::move(function)));
  }

  /// Subscribes a function for as long as the event lives.
  template <class Function>
  void Add(Function function) {
    Subscribers::Add(nullptr, nullptr, Wrap(std::move(function)));
  }

  template <class Method>
  void Remove(const Referable* owner, Method method) {
    const auto key = std::bit_cast<MethodKey>(method);
    Subscribers::Remove(owner, &key);
  }

  void operator()(Args... args) const {
    Arguments arguments{args...};
    Raise(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Function>
  static Handler Wrap(Function function) {
    return [function = std::move(function)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, Args&...>) {
        std::apply(function, *static_cast<Arguments*>(arguments));
      } else {
        function();
      }
    };
  }
};

/// An `Event` for a static: `static inline StaticEvent<int> OnCount;`. Every run starts without subscribers.
template <class... Args>
class StaticEvent {
 public:
  template <class... Subscriber>
  void Add(Subscriber... subscriber) {
    event->Add(std::move(subscriber)...);
  }
  template <class Method>
  void Remove(const Referable* owner, Method method) {
    event->Remove(owner, method);
  }
  void RemoveAll(const Referable* owner) { event->RemoveAll(owner); }
  bool HasSubscribers() { return event->HasSubscribers(); }
  void operator()(Args... args) { (*event)(args...); }

 private:
  PerRun<Event<Args...>> event;
};

}  // namespace tinsel
