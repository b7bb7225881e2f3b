#pragma once

#include <string>
#include <vector>

#include "server/content/Content.h"

namespace urchin::server {

/// Every reference that does not resolve and every promise to the client that the tables break, in words.
std::vector<std::string> FindContentFaults(const Content& content);

/// Every picture that the tables name, or that the client derives from a name, and that has no file.
std::vector<std::string> FindMissingPictures(const Content& content);

}  // namespace urchin::server
