#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Values.h"

namespace urchin {

struct Element;

/// Where a template's paths and handler names are looked up: from `node`, within the tree below `root`.
struct Scope {
  Node& node;
  Node& root;

  /// A path from the node, or from the root when it starts with "/".
  Node& Resolve(std::string_view path) const;
  /// "Class.Method" or "Class.Method(argument)", on the nearest component of that class.
  Action Handler(std::string_view call) const;
};

/// What templates may do with one class of component.
class ComponentType {
 public:
  struct Field {
    std::function<void(Component&, std::string_view, const Scope&)> read;
    bool isRequired = false;
  };
  using Handler = std::function<Action(Component&, std::string_view argument)>;
  using Factory = std::unique_ptr<Component> (*)();

  ComponentType(const char* name, Factory factory, void (*describe)(ComponentType&)) noexcept;

  /// Throws for an unknown name.
  static const ComponentType& Named(std::string_view name);
  std::unique_ptr<Component> Create() const;

  std::string_view name;
  std::map<std::string, Field, std::less<>> fields;
  std::map<std::string, Handler, std::less<>> handlers;
  std::function<void(Component&, const Element&, const Scope&)> content;

 private:
  Factory factory;
  void (*describe)(ComponentType&);
};

template <class T>
void ReadField(std::string_view text, const Scope&, T& field) {
  ReadValue(text, field);
}

template <class T>
void ReadField(std::string_view path, const Scope& scope, Ref<T>& field) {
  if constexpr (std::is_same_v<T, Node>) {
    field = scope.Resolve(path);
  } else {
    field = scope.Resolve(path).Get<T>();
  }
}

inline void ReadField(std::string_view call, const Scope& scope, Action& field) { field = scope.Handler(call); }

/// Lists are separated by white space.
template <class T>
void ReadField(std::string_view text, const Scope& scope, std::vector<T>& field) {
  field.clear();
  for (const std::string_view word : Words(text)) ReadField(word, scope, field.emplace_back());
}

void ReadField(std::string_view text, const Scope& scope, Event& field);

[[noreturn]] void ThrowUnknownChoice(std::string_view text);
void ExpectNoArgument(std::string_view argument);

/// Handed to a component's static Bind, which lists the fields that templates may set and the methods they may call.
template <class T>
class Binder {
 public:
  explicit Binder(ComponentType& type) : type(type) {}

  /// A template must set every Ref bound this way; other fields keep their initial value if it does not.
  template <class Member, class Owner>
  Binder& Field(const char* name, Member Owner::*member) {
    Optional(name, member);
    type.fields[name].isRequired = requires(Member field) {
      []<class U>(Ref<U>&) {}(field);
    };
    return *this;
  }

  template <class Member, class Owner>
  Binder& Optional(const char* name, Member Owner::*member) {
    type.fields[name] = {[member](Component& component, std::string_view text, const Scope& scope) {
      ReadField(text, scope, static_cast<T&>(component).*member);
    }};
    return *this;
  }

  /// A field that takes one of a few words.
  template <class Enum, class Owner>
  Binder& Choice(const char* name, Enum Owner::*member,
                 std::map<std::string_view, std::type_identity_t<Enum>> choices) {
    type.fields[name] = {
        [member, choices = std::move(choices)](Component& component, std::string_view text, const Scope&) {
          if (!choices.contains(text)) ThrowUnknownChoice(text);
          static_cast<T&>(component).*member = choices.at(text);
        }};
    return *this;
  }

  template <class Owner>
  Binder& Handler(const char* name, void (Owner::*method)()) {
    type.handlers[name] = [method](Component& component, std::string_view argument) -> Action {
      ExpectNoArgument(argument);
      return Callback(static_cast<T*>(&component), method);
    };
    return *this;
  }

  /// A method with one argument, which the template gives in brackets.
  template <class Owner, class Argument>
  Binder& Handler(const char* name, void (Owner::*method)(Argument)) {
    using Plain = std::decay_t<Argument>;
    using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    type.handlers[name] = [method](Component& component, std::string_view argument) -> Action {
      return Callback(static_cast<T*>(&component), method, ValueOf<Stored>(argument));
    };
    return *this;
  }

  /// `method` gets each element nested in the component's own.
  template <class Owner>
  Binder& Content(void (Owner::*method)(const Element&, const Scope&)) {
    type.content = [method](Component& component, const Element& element, const Scope& scope) {
      (static_cast<T&>(component).*method)(element, scope);
    };
    return *this;
  }

  /// Takes over what a base class binds.
  template <class Base>
  Binder& Inherit() {
    Binder<Base> base(type);
    Base::Bind(base);
    return *this;
  }

 private:
  ComponentType& type;
};

template <class T>
void DescribeComponent(ComponentType& type) {
  Binder<T> bind(type);
  if constexpr (requires { T::Bind(bind); }) {
    T::Bind(bind);
  } else {
    // A class without a Bind of its own has what its base binds, if anything.
    if constexpr (requires { &T::Bind; }) {
      [&]<class Base>(void (*)(Binder<Base>&)) { bind.template Inherit<Base>(); }(&T::Bind);
    }
  }
}

}  // namespace urchin

/// Makes a component class known to templates under its own name. Goes in the class's source file.
#define URCHIN_COMPONENT(Class)                                                                   \
  static ::urchin::ComponentType typeOf##Class(                                                   \
      #Class, []() -> std::unique_ptr<::urchin::Component> { return std::make_unique<Class>(); }, \
      ::urchin::DescribeComponent<Class>)
