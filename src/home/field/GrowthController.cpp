#include "home/field/GrowthController.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Binder.h"
#include "framework/data/DBManager.h"
#include "framework/data/PatientWrite.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/gacha/GachaInfo.h"
#include "heaven/lab/News.h"
#include "home/field/BadgeButton.h"
#include "home/field/BossAppear.h"
#include "home/field/GrowthStage.h"
#include "home/menus/LoginBonus.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

/// Writes the master data that the reply brings, which is what the field reads its species and materials from.
void RefreshCollection(const JsonValue& result) {
  if (result["is_update"].Int() == 1) GrowthInfo::SetUniInfo(result["unis"], result["version"].Int());
  if (result["is_update_material"].Int() == 1)
    GrowthInfo::SetMaterialInfo(result["materials"], result["mversion"].Int());
}

void TakeCollection(const JsonValue& result) {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.SetUniOwn(result["owns"]);
  growth.SetMaterialOwn(result["own_materials"]);
  growth.mamushi = result["mamushi"].Int();
  SocialInfo::Instance().currEx = result["extract"];
  SocialInfo::Instance().nextEx = result["next_extract"];
}

void TakeTables(const JsonValue& result) {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.harvest = result["harvest"];
  const JsonValue comments = result["god_comments"];
  growth.godHelpComments = comments["help"];
  growth.godTopComments = comments["top"];
  growth.godTapComments = comments["tap"];
  growth.godSplayComments = comments["splay"];
  growth.otohimeComments = result["otohime_comments"];
  growth.seriesNames.clear();
  for (const JsonValue& series : result["serieses"])
    growth.seriesNames[series["series_id"].Int()] = series["name"].Text();
  growth.materialProbs.clear();
  for (const JsonValue& weight : result["material_probs"]) growth.materialProbs.push_back(weight.Int());
}

void RestoreClock() {
  SocialInfo& shell = SocialInfo::Instance();
  GrowthInfo& growth = GrowthInfo::Instance();
  const DateTime now = shell.GetDateTime();
  if (std::exchange(shell.IsNewUser, false)) {
    growth.preDate = now;
  } else {
    growth.LoadUser();
  }
  growth.preDate = std::max(growth.preDate, now.AddHours(GrowthConfig::maxPreTime));
}

}  // namespace

URCHIN_COMPONENT(GrowthController);

void GrowthController::Bind(Binder<GrowthController>& bind) {
  bind.Inherit<BaseController>()
      .Field("menuCanvas", &GrowthController::menuCanvas)
      .Field("growthStage", &GrowthController::growthStage)
      .Field("filter", &GrowthController::filter)
      .Field("display", &GrowthController::display)
      .Field("reachedQuest", &GrowthController::reachedQuest)
      .Field("bossButton", &GrowthController::bossButton)
      .Field("presentButton", &GrowthController::presentButton)
      .Field("uniButton", &GrowthController::uniButton)
      .Handler("OnClickUniButton", &GrowthController::OnClickUniButton)
      .Handler("OnClickGodButton", &GrowthController::OnClickGodButton)
      .Handler("OnClickExButton", &GrowthController::OnClickExButton)
      .Handler("OnClickSummonButton", &GrowthController::OnClickSummonButton)
      .Handler("OnClickQuestButton", &GrowthController::OnClickQuestButton)
      .Handler("OnClickShopButton", &GrowthController::OnClickShopButton)
      .Handler("OnClickPresentButton", &GrowthController::OnClickPresentButton)
      .Handler("OnClickHeavenButton", &GrowthController::OnClickHeavenButton)
      .Handler("OnClickBossButton", &GrowthController::OnClickBossButton);
}

void GrowthController::Initialize() {
  SocialInfo& shell = SocialInfo::Instance();
  shell.ShowBanner();
  SocialSound::Instance().Play("main");
  menuCanvas->camera = shell.mainCamera;

  GrowthInfo& growth = GrowthInfo::Instance();
  growth.setQuest = Callback(this, &GrowthController::SetQuest);
  growth.setPresent = Callback(this, &GrowthController::SetPresent);
  growth.checkUni = Callback(this, &GrowthController::CheckUni);
  growth.setUni = Callback(this, &GrowthController::SetUni);
  growth.isInitialized = growth.enabled = growth.theWorld = false;

  const DataRow user = DBManager::Get("SELECT user_id, uni_version, material_version FROM User").at(0);
  // Ahead of the counts, so that they include what an earlier visit could not deliver.
  growth.SendKept();
  shell.ServiceForScene("top/top",
                        {{"user_id", user["user_id"].Text()},
                         {"version", user["uni_version"].Text()},
                         {"mversion", user["material_version"].Text()}},
                        Callback(this, &GrowthController::OnSuccess));
}

/// The scene can also end without a flush, on the way to the title. Its gains then stay pending for the next visit.
void GrowthController::Remove() {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.SaveLocally();
  growth.enabled = false;
}

// The callbacks that the scene has installed in GrowthInfo end with their owners.
void GrowthController::OnDestroy() { Log("OnDestroy"); }

void GrowthController::OnSuccess(const JsonValue& result) {
  ReadStartupDialogs(result);
  PatientWrite::Run(
      "The master-data refresh", [result] { RefreshCollection(result); },
      Callback(this, &GrowthController::OnCompleteRefresh, result));
}

void GrowthController::OnCompleteRefresh(const JsonValue& result) {
  TakeCollection(result);
  TakeTables(result);
  RestoreClock();
  SeNewBoss(result["new_boss_count"].Int());
  growthStage->Init(result);
  CheckUni();
  growthStage->InitUpdate(Callback(this, &GrowthController::OnCompleteInit));
}

void GrowthController::ReadStartupDialogs(const JsonValue& result) {
  enabledBonus = result["is_enabled_bonus"].Text() == "1";
  hasNews = result["has_recent_news"].Text() == "1";
  hasEventBoss = result["has_event_boss"].Text() == "1";
  bonusItems = result["login_bonus"];
  news = result["news"];
  gacha = result["gacha"];
  eventBoss = result["boss"];
}

void GrowthController::OnCompleteInit() {
  SocialInfo::Instance().HideMyAd();
  SocialInfo::Instance().StopLoading();
  PageManager::Instance().ExecuteEndChangeScene();
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.enabled = growth.isInitialized = growth.isGrowth = true;
  SetLoginBonus();
}

template <class Page>
void GrowthController::OpenStartupPage(const Prefab& prefab, void (Page::*init)(const JsonValue&, Action),
                                       const JsonValue& data, const Action& onReturn) {
  try {
    (MakePage<Page>(prefab).*init)(data, onReturn);
  } catch (const JsonError& error) {
    LogError(error.what());
    page->Destroy();
    onReturn();
  }
}

void GrowthController::SetLoginBonus() {
  if (!enabledBonus) return SetNews();
  GrowthInfo::Instance().theWorld = true;
  OpenStartupPage(PrefabManager::LoginBonus(), &LoginBonus::Init, bonusItems,
                  Callback(this, &GrowthController::OnReturnFromLoginBonus));
}

void GrowthController::OnReturnFromLoginBonus() {
  GrowthInfo::Instance().theWorld = false;
  SetNews();
}

void GrowthController::SetNews() {
  if (!hasNews) return SetGachaInfo();
  GrowthInfo::Instance().theWorld = true;
  SocialInfo::Instance().HideBanner();
  OpenStartupPage(PrefabManager::News(), &News::Init2, news, Callback(this, &GrowthController::OnReturnFromNews));
}

void GrowthController::OnReturnFromNews() {
  GrowthInfo::Instance().theWorld = false;
  SocialInfo::Instance().ShowBanner();
  SetGachaInfo();
}

void GrowthController::SetGachaInfo() {
  if (!enabledBonus) return SetEventBoss();
  GrowthInfo::Instance().isGrowth = false;
  OpenStartupPage(PrefabManager::GachaInfo(), &GachaInfo::Init, gacha, Callback(this, &GrowthController::SetEventBoss));
}

void GrowthController::SetEventBoss() {
  GrowthInfo::Instance().isGrowth = true;
  if (hasEventBoss) BossAppear::Show(eventBoss, Callback(this, &GrowthController::OnCompleteAppearBoss));
}

void GrowthController::OnCompleteAppearBoss() { bossButton->Highlight(); }

void GrowthController::SeNewBoss(int count) { bossButton->SetCount(count); }

void GrowthController::SetPresent() { presentButton->SetCount(SocialInfo::Instance().PresentCount); }

void GrowthController::SetQuest() { reachedQuest->SetActive(SocialInfo::Instance().HasReachedQuest); }

void GrowthController::SetUni(bool isReached) {
  uniButton->Find("Reached").SetActive(isReached);
  GrowthInfo::Instance().reachedUni = isReached;
}

void GrowthController::CheckUni() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  SetUni(std::ranges::any_of(std::views::keys(growth.uniHarvest), [&](int id) { return growth.CanLevelUp(id); }));
}

}  // namespace urchin
