#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace tinsel {

/// The base of everything that a `Ref` can point at. A copy is another thing: references stay with the source.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) {}
  Referable& operator=(const Referable&) { return *this; }

  /// Expires when this is gone.
  std::weak_ptr<const void> Life() const { return life; }

 protected:
  ~Referable() = default;

  /// Makes every reference read as empty ahead of the destructor.
  void Expire() { life.reset(); }

 private:
  std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that does not own and reads as empty once its target is destroyed. Using an empty one throws.
/// `T` need only be declared where a `Ref<T>` is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? target->Life() : std::weak_ptr<const void>{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life.expired()) ThrowEmptyRef(typeid(T*));
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::weak_ptr<const void> life;
};

}  // namespace tinsel
