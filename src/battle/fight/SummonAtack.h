#pragma once

#include "battle/fight/BossBattleSummon.h"
#include "engine/ui/Text.h"

namespace urchin {

/// A summon's cut-in. Its animation says when it is over; the battle page removes it.
class SummonAtack : public Component {
 public:
  static void Bind(Binder<SummonAtack>& bind);

  void Execute(BossBattleSummon& _summon, Delegate<BossBattleSummon&> _onComplete);

 private:
  void Se(std::string_view key);
  void OnComplete();

  Ref<ImageLoader> image;
  Ref<Text> commentText;
  Ref<Node> bubble;
  Ref<BossBattleSummon> summon;
  Delegate<BossBattleSummon&> onComplete;
};

}  // namespace urchin
