/*
 * Gives the boss and the sea urchins their shared bindings, their animator and an hp setter that
 * redraws the bar as hp over hpMax, so hpMax must be set first.
 */
#include "battle/fight/BattleActor.h"

#include "engine/scene/Binder.h"

namespace urchin {

void BattleActor::Bind(Binder<BattleActor>& bind) {
  bind.Field("hpMeter", &BattleActor::hpMeter)
      .Field("hpFrame", &BattleActor::hpFrame)
      .Field("nameText", &BattleActor::nameText)
      .Field("image", &BattleActor::image)
      .Handler("ReturnIdle", &BattleActor::ReturnIdle);
}

void BattleActor::OnCreate() { animator = node().Get<Animator>(); }

void BattleActor::SetHp(int64_t value) {
  hp = value;
  hpMeter->Set(static_cast<float>(hp) / static_cast<float>(hpMax));
}

}  // namespace urchin
