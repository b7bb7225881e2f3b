#pragma once

#include "battle/fight/BattleActor.h"
#include "engine/animation/Animation.h"
#include "engine/core/JsonValue.h"

namespace urchin {

/// One of the party's five places in a battle.
class BossBattleUni : public BattleActor {
 public:
  static void Bind(Binder<BossBattleUni>& bind);

  /// A null record leaves the place empty, which counts as fallen.
  void Init(const JsonValue& _uniData, Delegate<BossBattleUni&> _executeUniAtack);
  /// Counts a tap, and shoots when enough have come.
  void CountTap();
  void Damage(int64_t damage);
  void Heal(int64_t amount);

  /// The worn aura, kept out of sight as the model of this sea urchin's bullets.
  Ref<Node> auraPrefab;

 private:
  void ShowLooks();
  void ExecuteAtack();
  void Dead();
  void CompleteDead();

  Ref<RawImage> shell;
  Ref<Animation> mainAnimation;

  JsonValue uniData;
  Delegate<BossBattleUni&> executeUniAtack;
  int type = 0;
  int rank = 0;
  bool dead = true;  // Comes a moment after the hp run out; until then it still shoots.
};

}  // namespace urchin
