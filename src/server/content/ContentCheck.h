#pragma once

#include <string>
#include <vector>

#include "server/content/Content.h"

namespace urchin::server {

/// Every reference that does not resolve and every promise to the client that the tables break, in words.
std::vector<std::string> FindContentFaults(const Content& content);

/// An id that players' rows name, by its kind ("species", "extract", "boss", "quest" or a good's type), and how many
/// players' rows name it.
struct HeldId {
  std::string kind;
  int id = 0;
  int players = 0;
};

/// Each held id that the content lacks, in words with the number of players: those players could not be served.
std::vector<std::string> FindDroppedIds(const Content& content, const std::vector<HeldId>& held);

/// Every picture that the tables name, or that the client derives from a name, and that has no file.
std::vector<std::string> FindMissingPictures(const Content& content);

}  // namespace urchin::server
