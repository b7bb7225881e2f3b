/*
 * Reads the defeats into two sets, one of boss ids and one of story series.
 */
#include "battle/select/BossProgress.h"

namespace urchin {

bool IsEventBoss(const JsonValue& boss) { return boss["is_event"].Text() != "0"; }

BossProgress::BossProgress(const JsonValue& defeats) {
  for (const JsonValue& defeat : defeats) {
    defeatIds.insert(defeat["boss_id"].Int());
    if (!IsEventBoss(defeat)) defeatSerieses.insert(defeat["series"].Int());
  }
}

bool BossProgress::IsDefeated(const JsonValue& boss) const { return defeatIds.contains(boss["boss_id"].Int()); }

bool BossProgress::IsOpen(const JsonValue& boss) const {
  // Series 3 is open once 2 is in the set. Series -1 is open from the start, because -2 is put
  // there beforehand. The subtraction is done in 64 bits, so even the smallest int cannot
  // overflow.
  return defeatSerieses.contains(int64_t{boss["series"].Int()} - 1);
}

}  // namespace urchin
