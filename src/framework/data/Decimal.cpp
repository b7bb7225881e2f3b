/*
 * Checks for an optional minus sign, digits and at most one point, then keeps the text unchanged.
 */
#include "framework/data/Decimal.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace urchin {

Decimal::Decimal(std::string_view text) : digits(text) {
  const auto isDigits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
  };
  // "-12.50" is split into "12" and "50"; "1.2.3" gives three parts and throws.
  const std::vector<std::string_view> parts = Split(text.substr(text.starts_with('-') ? 1 : 0), ".");
  if (parts.size() > 2 || !std::ranges::all_of(parts, isDigits))
    throw Error(fmt::format("\"{}\" is no decimal number", text));
}

}  // namespace urchin
