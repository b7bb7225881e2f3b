#pragma once

#include "support/BattleSteps.h"
#include "support/GameTest.h"

namespace urchin::test {

/// Plays battles against the first boss, with its strength rigged by each test.
class BattleFixture : public GameTest {
 protected:
  using Keys = std::map<std::string, int64_t>;

  static constexpr int64_t kHuge = 1'000'000'000'000'000;
  static constexpr Vec2 kOpenWater{0, 200};

  static PlayerSeed FullParty(const std::vector<int>& items = {1, 3}) {
    PlayerSeed player;
    for (const int id : {1, 2, 3, 4, 5}) player.WithUni(id);
    for (const int id : items) player.WithItem(id);
    return player.WithSummon(1).WithSummon(3).WithDeck(1, {1, 2, 3, 4, 5}, items, {1, 3});
  }

  /// Unless `boss` says otherwise, it neither falls nor attacks.
  void Begin(const PlayerSeed& player, Keys boss = {}, std::function<void(const JsonValue&)> more = {}) {
    StartAtTitle(player);
    Shell().firstBattle = hasIntro;
    boss.insert({{"hp", kHuge}, {"rapid", 1000}});
    RigBoss(*this, boss, std::move(more));
    OpenBattle(*this, 1, [this] { ++returns; });
  }

  /// An edit that gives every sea urchin of the party these keys.
  static std::function<void(const JsonValue&)> EveryUni(Keys keys) {
    return [keys = std::move(keys)](const JsonValue& reply) {
      for (const JsonValue& slot : reply["deck"]) {
        for (const JsonValue& uni : slot) {
          for (const auto& [key, value] : keys) uni.Set(key, value);
        }
      }
    };
  }

  BossBattleBoss& Boss() { return Find("BossBattle").Find<BossBattleBoss>("Boss"); }
  BossBattleUni& Member(int slot) { return Find("BossBattle").Find<BossBattleUni>("Uni" + std::to_string(slot + 1)); }
  int64_t DamageDealt() { return Boss().hpMax - Boss().hp; }
  size_t Reports() { return Peer().Sent("boss/defeat").size() + Peer().Sent("boss/lost").size(); }
  void WaitForResult() {
    WaitUntil([this] { return CanTap("BossBattleEnd/Return"); });
  }

  bool hasIntro = false;
  int returns = 0;
};

}  // namespace urchin::test
