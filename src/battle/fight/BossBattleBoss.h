#pragma once

#include "battle/fight/BattleActor.h"
#include "battle/fight/BossBattleBossMain.h"
#include "battle/fight/CommentList.h"
#include "engine/core/DateTime.h"

namespace urchin {

/// The boss in a battle. It attacks by the server clock, through the events of its animator's states.
class BossBattleBoss : public BattleActor {
 public:
  static void Bind(Binder<BossBattleBoss>& bind);

  /// `_onEnd` gets true once the boss's fall has played; `_executeAtack` gets whether the whole party is hit.
  void Init(const JsonValue& _bossData, const JsonValue& comments, Delegate<bool> _onEnd, Delegate<bool> _executeAtack,
            Action _onCompleteLoad);
  /// One step of the countdown to the next attack.
  void UpdateAtack();
  /// Keeps the time since the last step from counting towards the next attack.
  void ResetClock();
  /// Does nothing to a boss that has fallen.
  void Damage(int64_t damage);

  Ref<BossBattleBossMain> main;

 private:
  void OnCompleteLoadImage(RawImage& loaded);
  void OnCompleteLoadImage2(RawImage& loaded);
  void SetComment();
  void SetAtkAnimation();
  void ExecuteAtack();
  void ReturnIdleFromAtk();
  void Fall();

  Ref<Animation> comment;
  Ref<Text> commentText;
  Ref<ImageLoader> image2;  // Lights the boss up when it is hit.
  Prefab whiteoutPrefab;

  JsonValue bossData;
  CommentList commentList;
  int prob = 0;  // The chance in 10000 that an attack hits the whole party.
  DateTime preDate;
  bool atacking = false;
  Delegate<bool> onEnd;
  Delegate<bool> executeAtack;
  Action onCompleteLoad;
};

}  // namespace urchin
