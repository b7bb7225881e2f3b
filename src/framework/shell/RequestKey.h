#pragma once

#include <string>

namespace urchin {

/// A new key for a request: 32 lower-case hex digits, the same for all of that request's resends, so that the server
/// acts on it once. Drawn from the system's entropy rather than the run's seed, since runs and installs that share a
/// seed must never share keys.
std::string NewRequestKey();

}  // namespace urchin
