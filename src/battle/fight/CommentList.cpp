/*
 * Copies the texts out of the JSON once; the check for emptiness keeps Random from being asked for
 * an index among zero lines.
 */
#include "battle/fight/CommentList.h"

#include "engine/core/Random.h"

namespace urchin {

CommentList::CommentList(const JsonValue& comments) {
  for (const JsonValue& entry : comments) lines.push_back(entry["comment"].Text());
}

std::string CommentList::Pick() const { return lines.empty() ? "" : lines[Random::Shared().Index(lines.size())]; }

}  // namespace urchin
