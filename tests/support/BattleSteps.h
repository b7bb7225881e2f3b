#pragma once

#include "battle/fight/BossBattle.h"
#include "framework/ui/PrefabManager.h"
#include "support/Driver.h"

namespace urchin::test {

/// Opens the battle page on its own with party 1, and waits until it has loaded or failed to.
inline void OpenBattle(Driver& game, int bossId, Action onReturn = {}) {
  game.Shell().HideBanner();
  game.Open<BossBattle>(PrefabManager::BossBattle())
      .Init(JsonValue::MakeObject({{"boss_id", bossId}}), 1, std::move(onReturn));
  game.Settle();
}

/// Changes keys of the boss in the next battle.
inline void RigBoss(Driver& game, std::map<std::string, int64_t> keys,
                    std::function<void(const JsonValue& reply)> more = {}) {
  game.Peer().Next("boss/get_boss_and_deck",
                   Answer::Edited([keys = std::move(keys), more = std::move(more)](const JsonValue& reply) {
                     for (const auto& [key, value] : keys) reply["boss"].Set(key, value);
                     if (more) more(reply);
                   }));
}

/// The first boss of the boss list that the finger can reach where the list rests.
inline Node& FirstBossInReach(const Driver& game) {
  for (Node* boss : game.FindAll("BossTopList")) {
    if (Driver::CanTap(*boss)) return *boss;
  }
  throw DriverError("no boss of the list is in reach");
}

/// Where the finger rubs the stage, in the middle of its way.
inline constexpr Vec2 kScribbleCentre{0, -170};

/// Where a scribble's finger is in each of its frames.
inline Vec2 ScribblePoint(int frame) {
  return kScribbleCentre + Direction(static_cast<float>(frame * 7)) * Vec2{240, 60};
}

/// Moves the finger over the stage in every frame, for that long or until `isDone`.
inline void Scribble(Driver& game, int frames, const std::function<bool()>& isDone = {}) {
  game.Press(kScribbleCentre);
  for (int frame = 0; frame < frames && !(isDone && isDone()); ++frame) game.MoveTo(ScribblePoint(frame));
  game.Release();
}

/// Drags the picture of a slot, such as "Item1" or "Summon2", and lets it go.
inline void Drop(Driver& game, const std::string& slot, Vec2 point) {
  game.Drag(Driver::CentreOf(game.Find("BossBattle/" + slot)), point, 3);
}

}  // namespace urchin::test
