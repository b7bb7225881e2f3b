/*
 * Turns one JSON record into a summon slot. Init stores the delegate and the filled state before
 * it looks at the data, so a null record updates both and then returns early. Use later hands the
 * slot itself to that delegate.
 */
#include "battle/fight/BossBattleSummon.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(BossBattleSummon);

void BossBattleSummon::Bind(Binder<BossBattleSummon>& bind) {
  bind.Inherit<BattleSlot>().Field("icon", &BossBattleSummon::icon);
}

void BossBattleSummon::Init(const JsonValue& summonData, Delegate<BossBattleSummon&> _useSummon) {
  useSummon = std::move(_useSummon);
  SetFilled(!summonData.IsNull());
  if (summonData.IsNull()) return;
  filename = summonData["filename"].Text();
  id = summonData["id"].Int();
  attr = summonData["attribute"].Int();
  atk = summonData["atk"].Float();
  comments = CommentList(summonData["comments"]);
  image->Load(filename);
  icon->texture = PrefabManager::GetUniAttributeIcon(attr);
}

}  // namespace urchin
