#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonValue.h"

namespace urchin {

/// The lines that a boss or a summon may say.
class CommentList {
 public:
  CommentList() = default;
  /// From the server's list of {"comment": text}.
  explicit CommentList(const JsonValue& comments);

  /// One line at random; empty when there is none.
  std::string Pick() const;

 private:
  std::vector<std::string> lines;
};

}  // namespace urchin
