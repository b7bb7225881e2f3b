#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/fight/BossBattleBoss.h"
#include "battle/fight/BossBattleItem.h"
#include "battle/fight/BossBattleSummon.h"
#include "battle/fight/BossBattleUni.h"
#include "battle/fight/HitNumbers.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {

class Bullet;

/// The battle page: one party against one boss, in real time. It lies at the canvas's centre, so that places on the
/// page and on the front canvas are the same.
class BossBattle : public Component {
 public:
  static void Bind(Binder<BossBattle>& bind);

  /// To be called under a cover, which the page lifts when it is ready. `data` is an entry of the boss list and `num`
  /// the party's number. `_onReturn` runs once, under a cover: after the battle, or when it cannot be loaded.
  void Init(const JsonValue& data, int num, Action _onReturn);
  bool IsRunning() const { return !isEnd && !isSummonAtacking; }

 private:
  // Set-up and the frame loop.
  void OnSuccess(const JsonValue& result);
  void SetParty(const JsonValue& deck);
  void OnCompleteLoadBoss();
  void BattleStart();
  void Leave() { CallOnce(onReturn); }
  void OnUpdate() override;
  void OnDestroy() override;
  std::vector<BossBattleUni*> LivingUnis() const;
  void ExecuteBossAtack(bool isEntire);
  void AtackUni(BossBattleUni& uni);

  // Taps and shots (BossBattleShots.cpp).
  void OnMouseDownStage();
  void OnMouseMoveStage();
  Vec2 ConvertScreenPos(Vec2 screenPosition) const;
  void ExecuteAtack();
  void UpdateUniAtack();
  void ExecuteUniAtack(BossBattleUni& uni);
  void OnReachBullet(const Ref<Bullet>& bullet);
  void OnReachUniBullet(const Ref<Bullet>& bullet, const Ref<BossBattleUni>& uni);
  void HitBoss(int64_t damage, const Prefab& burst, Vec2 position);

  // Heal items and summons (BossBattleDrops.cpp).
  void UseItem(BossBattleItem& item);
  /// None when the drop takes no effect.
  std::optional<std::vector<BossBattleUni*>> HealTargets(HealKind kind, Vec2 dropPoint) const;
  std::optional<size_t> UniAt(Vec2 dropPoint) const;
  size_t NextCompanion(size_t after, size_t target) const;
  void HealUni(BossBattleUni& uni);
  void UseSummon(BossBattleSummon& summon);
  void ExecuteSummonAtack(BossBattleSummon& summon);
  void SummonStrike(const BossBattleSummon& summon);

  // The report, the result and the way back (BossBattleResult.cpp).
  void End(bool _isWon);
  void Defeat();
  void OnLose();
  void Report(const std::string& command, const ReplyAction& onSuccess);
  Routine OfferToReportAgain(Action report);
  void OnSuccessDefeat(const JsonValue& result);
  void OnSuccessLost(const JsonValue& result);
  void ShowResult(Action onClosed);
  void ShowBonus(const std::string& name, const std::string& filename);
  void OnCompleteLoadBonusImage(RawImage& image);
  void OnReturnFromWon();
  void OnReturnFromStory() { OnReturnBattle(); }
  void OnReturnBattle();
  void ExecuteMoveTop();

  std::vector<Ref<BossBattleUni>> unis;
  std::vector<Ref<BossBattleItem>> items;
  std::vector<Ref<BossBattleSummon>> summons;
  Ref<BossBattleBoss> boss;
  Prefab bulletPrefab;

  int bossId = 0;
  int64_t atkAvg = 0;  // The party's mean attack, with which taps and summons strike.
  int moveCount = 0;
  int64_t lastMoveFrame = -1;
  HitNumbers hitNumbers;
  std::vector<std::string> useItem;  // The ids of the items used, in order.

  bool isEnd = true;  // Also before the start.
  bool isSummonAtacking = false;
  bool isDecided = false;  // The outcome stands and is being reported.
  bool isWon = false;
  JsonValue battleResult;
  std::optional<int> series;  // Of the ending, when this victory leads to it.

  Ref<Node> summonAtack;
  Ref<Node> battleEnd;
  Ref<Node> story;
  Action onReturn;
};

}  // namespace urchin
