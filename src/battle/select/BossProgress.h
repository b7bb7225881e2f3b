#pragma once

#include <set>

#include "engine/core/JsonValue.h"

namespace urchin {

bool IsEventBoss(const JsonValue& boss);

/// Which bosses the player has beaten, and which that has opened.
class BossProgress {
 public:
  /// From the "defeats" of "boss/get_bosses".
  explicit BossProgress(const JsonValue& defeats);

  bool IsDefeated(const JsonValue& boss) const;
  /// A series opens when the boss of the one before it falls. Event bosses open nothing.
  bool IsOpen(const JsonValue& boss) const;

 private:
  static constexpr int kFirstSeries = -1;

  std::set<int> defeatIds;
  std::set<int64_t> defeatSerieses{kFirstSeries - 1};
};

}  // namespace urchin
