#pragma once

#include <cstdint>

namespace urchin::test {

struct Tally {
  int passed = 0;
  int failed = 0;
};

Tally RunKills(uint64_t seed, int kills);
Tally RunPlaythrough(uint64_t seed, int days, bool verbose);

}  // namespace urchin::test
