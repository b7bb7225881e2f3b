#pragma once

#include "battle/fight/BattleSlot.h"
#include "battle/fight/CommentList.h"

namespace urchin {

/// A slot that holds a summon.
class BossBattleSummon : public BattleSlot {
 public:
  static void Bind(Binder<BossBattleSummon>& bind);

  /// Without arguments, empties the slot.
  void Init(const JsonValue& summonData = {}, Delegate<BossBattleSummon&> _useSummon = {});
  std::string GetComment() const { return comments.Pick(); }

  int attr = 0;
  float atk = 0;  ///< In percent.
  std::string filename;

 private:
  void Use() override { useSummon(*this); }

  Ref<RawImage> icon;
  CommentList comments;
  Delegate<BossBattleSummon&> useSummon;
};

}  // namespace urchin
