/*
 * Switches the scene between the boss list and the battle. The list reports a choice to
 * MoveBattleScene, which stores it and starts the fade; the fade's callback then replaces the list
 * with the battle. When the battle returns, it is destroyed and the list is built anew.
 */
#include "battle/select/BossController.h"

#include "battle/fight/BossBattle.h"
#include "battle/select/BossTop.h"
#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(BossController);

void BossController::Init() {
  SocialSound::Instance().Play("bossselect");
  top = Instantiate(PrefabManager::BossTop(), *canvas);
  top->Get<BossTop>().Init(Callback(this, &BossController::OnClickReturnButton),
                           Callback(this, &BossController::MoveBattleScene), false);
}

void BossController::OnClickReturnButton() { PageManager::Instance().ChangeScene("Growth", Cover::Black); }

void BossController::MoveBattleScene(const JsonValue& _data, int _num) {
  SocialInfo& shell = SocialInfo::Instance();
  shell.HideBanner();
  shell.enabledInterstitial = false;
  // Kept in members because the fade's callback carries no arguments, and because the reference
  // leads into the list page, which ExecuteMoveBattle destroys.
  bossData = _data;
  num = _num;
  PageManager::Instance().ExecuteFadeInPageFilter(Cover::Black, Callback(this, &BossController::ExecuteMoveBattle));
}

void BossController::ExecuteMoveBattle() {
  top->Destroy();
  battle = Instantiate(PrefabManager::BossBattle(), *canvas);
  battle->Get<BossBattle>().Init(bossData, num, Callback(this, &BossController::ReturnFromBattle));
}

void BossController::ReturnFromBattle() {
  battle->Destroy();
  // A new list asks the server again, so it shows the defeats as they stand after the battle.
  Init();
  SocialInfo& shell = SocialInfo::Instance();
  shell.ShowBanner();
  shell.enabledInterstitial = false;
}

}  // namespace urchin
