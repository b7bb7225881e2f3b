#include "collection/SummonPage.h"
#include "collection/UniPage.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/shop/ShopPage.h"
#include "home/field/GrowthController.h"
#include "home/menus/ExPage.h"
#include "home/menus/GodPage.h"
#include "home/menus/PresentBox.h"
#include "home/menus/QuestPage.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

void WakeField() { GrowthInfo::Instance().isGrowth = true; }

void StayHome() {
  WakeField();
  PageManager::Instance().ExecuteEndChangeScene();
}

}  // namespace

void GrowthController::OnClickUniButton() { OpenMenu<UniPage>(PrefabManager::UniPage()); }

void GrowthController::OnClickGodButton() { OpenMenu<GodPage>(PrefabManager::GodPage()); }

void GrowthController::OnClickExButton() { OpenMenu<ExPage>(PrefabManager::ExPage()); }

void GrowthController::OnClickSummonButton() { OpenMenu<SummonPage>(PrefabManager::SummonPage()); }

void GrowthController::OnClickQuestButton() { OpenMenu<QuestPage>(PrefabManager::QuestPage()); }

void GrowthController::OnClickShopButton() {
  FlushThen(Callback(this, [this] {
    MakePage<ShopPage>(PrefabManager::ShopPage(), /*waits=*/true)
        .Init(Callback(this, &GrowthController::OnCompleteLoadShop),
              Callback(this, &GrowthController::OnReturnFromShop));
  }));
}

void GrowthController::OnCompleteLoadShop() {
  ShowPage();
  ShowExplanation();
}

void GrowthController::OnReturnFromShop() {
  SocialSound::Instance().Play("main");
  ReturnHome();
}

void GrowthController::OnClickPresentButton() {
  GrowthInfo::Instance().isGrowth = false;
  MakePage<PresentBox>(PrefabManager::PresentBox(), /*waits=*/true)
      .Init(Callback(this, &GrowthController::OnCompleteLoadPresent), Callback(this, &GrowthController::ReturnHome));
  ShowExplanation();
}

void GrowthController::OnCompleteLoadPresent() { ShowPage(); }

void GrowthController::OnClickHeavenButton() {
  LeaveFor("Heaven", Cover::White);
  SocialInfo::Instance().StartLoading();
}

void GrowthController::OnClickBossButton() { LeaveFor("Boss", Cover::Black); }

void GrowthController::FlushThen(Action open) {
  GrowthInfo::Instance().isGrowth = false;
  SocialInfo::Instance().StartLoading();
  const ReplyAction onComplete = Callback(this, [open = std::move(open)](const JsonValue&) { open(); });
  SocialInfo::Instance().WhenRoadIsFree([onComplete] { GrowthInfo::Instance().SendUserInfo(onComplete, WakeField); });
}

template <class Page>
void GrowthController::OpenMenu(const Prefab& prefab) {
  FlushThen(Callback(this, [this, prefab] {
    SocialInfo::Instance().StopLoading();
    Page& menu = MakePage<Page>(prefab);
    ShowPage();
    menu.Init(Callback(this, &GrowthController::ReturnHome));
    ShowExplanation();
  }));
}

void GrowthController::ShowPage() {
  filter->SetActive(true);
  PageManager::Instance().ShowPage(*page);
  PageManager::Instance().FadeOut(*display, kFadeFrames);
}

void GrowthController::ShowExplanation() {
  if (!std::exchange(SocialInfo::Instance().firstPage, false)) return;
  Alert::Show(GrowthInfo::Instance().enemies.empty()
                  ? "管理ページは、時間が止まってるから安心するピョン"
                  : "敵が出ていても、今は、時間はとまってるのよん安心じゃのう。もほほほ");
}

void GrowthController::ReturnHome() {
  WakeField();
  // A page whose first request failed returns without ever having been shown.
  if (!filter->IsActive()) return;
  filter->SetActive(false);
  PageManager::Instance().FadeIn(*display, kFadeFrames);
}

void GrowthController::LeaveFor(std::string scene, Cover cover) {
  GrowthInfo::Instance().isGrowth = false;
  const ReplyAction onCompleteSaveInfo = Callback(
      this, [scene = std::move(scene)](const JsonValue&) { PageManager::Instance().ChangeScene(scene, Cover::None); });
  PageManager::Instance().ExecuteFadeInPageFilter(
      cover, Callback(this, [onCompleteSaveInfo] { GrowthInfo::Instance().SaveInfo(onCompleteSaveInfo, StayHome); }));
}

}  // namespace urchin
