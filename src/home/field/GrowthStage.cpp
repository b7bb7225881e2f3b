#include "home/field/GrowthStage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "home/field/CoinStage.h"
#include "home/field/Enemy.h"
#include "home/field/EnemyStage.h"
#include "home/field/GodsStage.h"
#include "home/field/KamiStage.h"
#include "home/field/SplayStage.h"
#include "home/field/UniStage.h"
#include "home/field/WorkingOfGod.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr int kFramesToAStep = 3;
// The entrusted god has one chance in three of a defeat for every six minutes of work.
constexpr int kWorkingTimeToADraw = 360'000;
constexpr int kDefeatOdds = 3;

}  // namespace

URCHIN_COMPONENT(GrowthStage);

void GrowthStage::Bind(Binder<GrowthStage>& bind) {
  bind.Field("uniStage", &GrowthStage::uniStage)
      .Field("splayStage", &GrowthStage::splayStage)
      .Field("coinStage", &GrowthStage::coinStage)
      .Field("enemyStage", &GrowthStage::enemyStage)
      .Field("godsStage", &GrowthStage::godsStage)
      .Field("kamiStage", &GrowthStage::kamiStage);
}

void GrowthStage::OnCreate() { GrowthInfo::Instance().isGrowth = true; }

void GrowthStage::Init(const JsonValue& result) {
  uniStage->Init();
  coinStage->Init();
  enemyStage->Init();
  godsStage->Init();
  kamiStage->Init();
  splayStage->Init(result["extract"]);
  counter = 0;
}

void GrowthStage::InitUpdate(Action _onCompleteInitUpdate) {
  GrowthInfo& growth = GrowthInfo::Instance();
  Log(fmt::format("preDate : {}", growth.preDate.ticks));
  growth.isActive = false;
  growth.workingTime = 0;
  onCompleteInitUpdate = std::move(_onCompleteInitUpdate);
  StartRoutine(CatchUp());
}

Routine GrowthStage::CatchUp() {
  co_await NextFrame();
  // Frames go on while a closed window waits for its last request; the field must not start then.
  while (Engine::Instance().IsPaused() || !UpdateStage()) co_await NextFrame();
  CallOnce(onCompleteInitUpdate);
}

void GrowthStage::OnUpdate() {
  const bool isDue = counter == 0;
  counter = (counter + 1) % kFramesToAStep;
  GrowthInfo& growth = GrowthInfo::Instance();
  if (!isDue || !growth.enabled || growth.cannotSave || Engine::Instance().IsPaused()) return;
  if (UpdateStage() && !std::exchange(growth.isActive, true)) ExecuteWorkingOfGod();
}

bool GrowthStage::UpdateStage() {
  GrowthInfo& growth = GrowthInfo::Instance();
  const DateTime now = SocialInfo::Instance().GetDateTime();
  const int gap = Saturate<int>(now.MillisecondsSince(growth.preDate));
  growth.dft = std::min(gap, GrowthConfig::lpf);
  growth.preDate = std::min(growth.preDate.AddMilliseconds(growth.dft), now);
  for (; growth.dft > 0; growth.dft -= GrowthConfig::split) {
    growth.diff = std::min(growth.dft, GrowthConfig::split);
    UpdateSlice();
  }
  return gap <= GrowthConfig::lpf;
}

void GrowthStage::UpdateSlice() {
  splayStage->UpdateStage();
  coinStage->UpdateCoinStage();
  if (GrowthInfo::Instance().theWorld) return;
  enemyStage->UpdateStage();
  godsStage->UpdateStage();
  kamiStage->UpdateStage();
  // Last, since a festival stretches the slice.
  uniStage->UpdateStage();
}

void GrowthStage::OnPause(bool isPaused) {
  Log(isPaused ? "pause" : "connect");
  if (!isPaused) return;
  GrowthInfo& growth = GrowthInfo::Instance();
  // A replay that is interrupted has yet to reward the work it has counted.
  if (std::exchange(growth.isActive, false)) growth.workingTime = 0;
  if (growth.enabled) growth.SaveInfo();
}

void GrowthStage::ExecuteWorkingOfGod() {
  Random& random = Random::Shared();
  std::vector<int> dlist;
  for (int draws = GrowthInfo::Instance().workingTime / kWorkingTimeToADraw; draws > 0; --draws) {
    if (random.Range(0, kDefeatOdds) == 1) dlist.push_back(random.Range(0, kGodHoldingKinds));
  }
  if (dlist.empty()) return;
  // Saved first, or the next start would replay the same hours of work.
  GrowthInfo::Instance().AfterSave(Callback(this, &GrowthStage::SendWorkingOfGod, dlist));
}

void GrowthStage::SendWorkingOfGod(const std::vector<int>& dlist) {
  const Form args{{"count", static_cast<int>(dlist.size())}};
  const ReplyAction onSuccess = Callback(this, &GrowthStage::OnSuccessSendWorkingOfGod, dlist);
  // The gods are won even if the scene has gone by the time the road is free.
  SocialInfo::Instance().WhenRoadIsFree(
      [=] { SocialInfo::Instance().ServiceInBackground("user/add_gods2", args, onSuccess); });
}

void GrowthStage::OnSuccessSendWorkingOfGod(const std::vector<int>& dlist, const JsonValue& result) {
  const JsonValue gods = result["gods"];
  WorkingOfGod& report = Instantiate<WorkingOfGod>(PrefabManager::WorkingOfGod(), *SocialInfo::Instance().frontCanvas);
  report.node().SetSiblingIndex(0);
  report.SetResult(gods, dlist);
}

}  // namespace urchin
