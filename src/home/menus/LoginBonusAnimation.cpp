/*
 * Makes OnComplete reachable by name, which runs the action that Init stored.
 */
#include "home/menus/LoginBonusAnimation.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(LoginBonusAnimation);

void LoginBonusAnimation::Bind(Binder<LoginBonusAnimation>& bind) {
  bind.Handler("OnComplete", &LoginBonusAnimation::OnComplete);
}

}  // namespace urchin
