#pragma once

#include <string>

#include "engine/core/JsonValue.h"
#include "engine/core/Random.h"

namespace urchin {

/// One line out of a list of the server's. Whoever has no lines is lost for words.
inline std::string PickComment(const JsonValue& comments) {
  if (comments.Count() == 0) return "・・・";
  return comments[Random::Shared().Range(0, comments.Count())].Text();
}

}  // namespace urchin
