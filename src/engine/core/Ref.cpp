/*
 * Builds the error for an empty Ref, naming its type.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Error.h"

namespace urchin {

void ThrowEmptyRef(const char* signature) {
  std::string_view type = signature;
  if (const size_t start = type.rfind("T = "); start != std::string_view::npos) {
    // From "[with T = Node]" this drops "T = " and the closing bracket.
    type = type.substr(start + 4, type.size() - start - 5);
  }
  throw Error(fmt::format("use of an empty Ref<{}>", type));
}

}  // namespace urchin
