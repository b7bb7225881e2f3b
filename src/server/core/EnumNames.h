#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace urchin::server {

/// How one enumerator is written in the tables, the database and the replies.
template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

template <class Enum, size_t N>
std::string_view NameIn(const EnumName<Enum> (&names)[N], Enum value) {
  for (const auto& entry : names) {
    if (entry.value == value) return entry.name;
  }
  throw std::logic_error("an enumerator has no name");
}

template <class Enum, size_t N>
Enum ValueIn(const EnumName<Enum> (&names)[N], std::string_view name) {
  for (const auto& entry : names) {
    if (entry.name == name) return entry.value;
  }
  throw std::runtime_error("unknown name \"" + std::string(name) + "\"");
}

}  // namespace urchin::server
