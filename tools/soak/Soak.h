#pragma once

#include <cstdint>
#include <optional>

namespace urchin::test {

struct Tally {
  int passed = 0;
  int failed = 0;
};

Tally RunKills(uint64_t seed, int kills);
Tally RunPlaythrough(uint64_t seed, int days, bool verbose);
/// Each check that the game finds its way home passes or fails. `onlyRun` plays that one run of the seed alone, just
/// as it is played among the others.
Tally RunMonkey(uint64_t seed, int64_t frames, std::optional<int64_t> onlyRun = {});

}  // namespace urchin::test
