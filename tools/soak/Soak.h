#pragma once

#include <cstdint>

namespace urchin::test {

struct Tally {
  int passed = 0;
  int failed = 0;
};

Tally RunKills(uint64_t seed, int kills);
Tally RunPlaythrough(uint64_t seed, int days, bool verbose);
/// Each check that the game finds its way home passes or fails.
Tally RunMonkey(uint64_t seed, int64_t frames);

}  // namespace urchin::test
