#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/storage/nrbf/serializer.h"

namespace tinsel {

/// Deep copies of records, going by their member lists.
class Extensions {
 public:
  /// A copy that shares nothing with `source`. What is shared within the source, cycles too, is shared alike within
  /// the copy. Callbacks are left empty.
  template <class T>
  static T Copy(T source) {
    Extensions().Detach(source);
    return source;
  }

  /// What saving and loading `obj` would give.
  template <class T>
  static T DeepClone(const T& obj) {
    return Deserialize<T>(Serialize(obj));
  }

  template <class T, class... Values>
  static bool In(const T& item, const Values&... checkValues) {
    return ((item == checkValues) || ...);
  }

  template <class T>
  static constexpr bool IsPrimitive() {
    return std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
  }

 private:
  /// Replaces whatever a plain copy still shares with its source.
  template <class T>
  void Detach(T& value) {
    if constexpr (Record<T>) ForEachMember<T>([&](const auto& member) { Detach(value.*member.field); });
  }
  template <class T>
  void Detach(std::optional<T>& value) {
    if (value) Detach(*value);
  }
  template <class T>
  void Detach(std::vector<T>& list) {
    if constexpr (!IsPrimitive<T>()) {
      for (T& item : list) Detach(item);
    }
  }
  template <class Signature>
  void Detach(std::function<Signature>& callback) {
    callback = nullptr;
  }
  template <class T>
  void Detach(std::shared_ptr<T>& pointer) {
    if (!pointer) return;
    const auto [entry, isNew] = visited.try_emplace(pointer);
    if (isNew) entry->second = std::make_shared<T>(*pointer);
    pointer = std::static_pointer_cast<T>(entry->second);
    if (isNew) Detach(*pointer);
  }

  /// The copy of each shared object, by the identity of its source.
  std::map<std::shared_ptr<const void>, std::shared_ptr<void>> visited;
};

}  // namespace tinsel
