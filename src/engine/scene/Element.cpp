/*
 * Finds an element's attributes by linear search, where the first of equal names wins, and reports
 * template faults with their place, as in "Menu.xml:12: unknown handler".
 */
#include "engine/scene/Element.h"

#include <fmt/format.h>

#include <algorithm>

namespace urchin {

void Location::Fail(std::string_view problem) const {
  throw TemplateError(fmt::format("{}.xml:{}: {}", *file, line, problem));
}

const Attribute* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Value(std::string_view attribute) const {
  const Attribute* found = Find(attribute);
  return found ? std::string_view(found->value) : std::string_view();
}

}  // namespace urchin
