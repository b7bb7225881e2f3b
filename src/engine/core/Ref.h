#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace urchin {

/// Expires when its object is destroyed.
using Lifetime = std::weak_ptr<const void>;

/// Base of everything that a Ref can point at and a Callback can belong to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  Lifetime lifetime() const { return life; }

 private:
  std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

/// A checked handle: it reads as empty once its object is gone, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : object(target), life(target ? target->lifetime() : Lifetime()) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life.expired() ? nullptr : object; }
  T& operator*() const {
    if (life.expired()) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return *object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return !life.expired(); }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* object = nullptr;
  Lifetime life;
};

}  // namespace urchin
