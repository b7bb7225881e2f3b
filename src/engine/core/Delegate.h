#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace urchin {

/// What Callback returns: a function that ends with its owner. Converts to any Delegate that it fits.
template <class Function>
struct Owned {
  Lifetime owner;
  Function function;
};

/// A stored callback. Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <std::invocable<Args...> Function>
  requires(!std::same_as<Function, Delegate>) Delegate(Function unowned) : function(std::move(unowned)) {}

  template <std::invocable<Args...> Function>
  Delegate(Owned<Function> owned) : function(std::move(owned.function)), owner(std::move(owned.owner)) {}

  explicit operator bool() const { return function && !(owner && owner->expired()); }

  void operator()(Args... args) const {
    if (!*this) return;
    // Runs a copy, so that the callee may replace or clear the delegate it was called through.
    const auto running = function;
    running(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> function;
  std::optional<Lifetime> owner;
};

using Action = Delegate<>;

/// Binds a method, and optionally its leading arguments, for as long as `owner` lives.
template <class T, class Method, class... Bound>
requires std::is_member_function_pointer_v<Method>
auto Callback(T* owner, Method method, Bound... bound) {
  auto call = std::bind_front(method, owner, std::move(bound)...);
  return Owned<decltype(call)>{owner->lifetime(), std::move(call)};
}

/// Ties a lambda to `owner`, which makes it safe for the lambda to capture the owner.
template <class Function>
requires(!std::is_member_function_pointer_v<Function>) Owned<Function> Callback(const Object* owner,
                                                                                Function function) {
  return {owner->lifetime(), std::move(function)};
}

/// Clears a delegate and then calls what it held.
template <class... Args, class... Given>
void CallOnce(Delegate<Args...>& delegate, Given&&... args) {
  std::exchange(delegate, {})(std::forward<Given>(args)...);
}

}  // namespace urchin
