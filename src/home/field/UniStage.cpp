/*
 * Fills the home field with objects, makes them grow and runs the festival that speeds both up.
 * OnCreate lays out the slots and resets the shared GrowthInfo, so it has to run before Init,
 * which puts the saved objects back into those slots. After that UpdateStage drives each slice,
 * using the elapsed time in growth.diff. New and restored objects take the same path: Place builds
 * one on a slot, the object tries to set itself up, and Settle either registers it or destroys it.
 */
#include "home/field/UniStage.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/DBManager.h"
#include "framework/data/PictureCache.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"
#include "home/field/BadgeButton.h"
#include "home/field/FieldGrid.h"
#include "home/field/Uni.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr int kTopExtractLevel = 5;
constexpr int kTopExtractSpawnSpeed = 8;
constexpr int kMaturiSpeed = 20;
constexpr int kMaturiFadeFrames = 45;

}  // namespace

URCHIN_COMPONENT(UniStage);

void UniStage::Bind(Binder<UniStage>& bind) {
  bind.Field("uniPrefab", &UniStage::uniPrefab)
      .Field("harvestEffect", &UniStage::harvestEffect)
      .Field("getCoin", &UniStage::getCoin)
      .Field("dust", &UniStage::dust)
      .Field("bossButton", &UniStage::bossButton)
      .Field("maturiFrame", &UniStage::maturiFrame);
}

void UniStage::OnCreate() {
  const Converter& converter = Converter::Instance();
  coordinates = SpawnCoordinates({converter.stretchWidth, converter.stretchHeight});
  // One slot for each coordinate, so the size of the stretched screen decides how many objects
  // fit.
  uniMax = static_cast<int>(coordinates.size());
  createRest = GrowthConfig::createTime;

  GrowthInfo& growth = GrowthInfo::Instance();
  // makeNums holds the free slots. All of them are free at first, for example 0, 1, 2 and 3 when
  // uniMax is 4.
  growth.makeNums.resize(uniMax);
  std::iota(growth.makeNums.begin(), growth.makeNums.end(), 0);
  growth.unis.clear();
  growth.uniCount = 0;
  growth.isMaturi = false;
  growth.maturiRestTime = 0;
  growth.executeHarvest = Callback(this, &UniStage::ExecuteHarvest);
  growth.listPending = Callback(this, &UniStage::ListPending);
}

void UniStage::Init() {
  GrowthInfo& growth = GrowthInfo::Instance();
  for (const PendingUni& saved : GrowthInfo::LoadUni()) {
    // Skips a saved object whose slot is not free. That covers a slot already taken by an earlier
    // record and a number beyond the current layout, which would make coordinates.at throw in
    // Place.
    if (std::ranges::count(growth.makeNums, saved.num) == 0) continue;
    Uni& object = Place(saved.num);
    Settle(object, object.Inherit(saved.id, saved.level, saved.rest, saved.kind));
  }
  growth.callMaturi = Callback(this, &UniStage::CallMaturi);
  DecodeSpawnable();
}

void UniStage::DecodeSpawnable() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  std::vector<std::string> fileNames;
  for (const DataRow& row :
       DBManager::Get("SELECT filename FROM BaseUni WHERE ex <= ? AND stage = ?", {growth.exlevel, growth.stage})) {
    fileNames.push_back(row["filename"].Text() + ".png");
  }
  for (const DataRow& row : DBManager::Get("SELECT filename FROM BaseMaterial WHERE stage = ?", {growth.stage})) {
    fileNames.push_back(row["filename"].Text());
  }
  for (std::string& fileName : fileNames) {
    // A picture that could not be fetched arrives empty and is left out.
    StartRoutine(PictureCache::Instance().Fetch(std::move(fileName), Callback(this, [this](Picture picture) {
                                                  if (picture) spawnable.push_back(std::move(picture));
                                                })));
  }
}

void UniStage::ListPending(std::vector<PendingUni>& objects) const {
  for (const Ref<Uni>& object : GrowthInfo::Instance().unis) {
    // A harvested object is still saved while it awaits its video, so the offer is not lost.
    if (!object->isHarvested || object->awaitsVideo) objects.push_back(object->ToPending());
  }
}

void UniStage::UpdateStage() {
  // Has to come first, because it multiplies the growth.diff that the next two steps read.
  UpdateMaturi();
  UpdateMaking();
  UpdateGrowth();
}

void UniStage::UpdateMaking() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  createRest -= growth.diff * (growth.ex == kTopExtractLevel ? kTopExtractSpawnSpeed : 1);
  // Time past zero is dropped, not carried over, so a slice makes one object at most, however long
  // it was.
  if (createRest >= 0) return;
  createRest = GrowthConfig::createTime;
  MakeUni();
}

void UniStage::MakeUni() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  // Also keeps the random pick below from running on an empty list, as Settle takes a slot out of
  // makeNums whenever it raises uniCount.
  if (growth.uniCount >= uniMax) return;
  Uni& object = Place(growth.makeNums.at(Random::Shared().Index(growth.makeNums.size())));
  Settle(object, object.Init());
}

void UniStage::UpdateGrowth() {
  for (const Ref<Uni>& object : GrowthInfo::Instance().unis) object->UpdateGrowth();
}

Uni& UniStage::Place(int slot) {
  Node& object = Instantiate(uniPrefab, node());
  object.SetSiblingIndex(0);
  object.position = coordinates.at(slot);
  // Mirrors what stands left of the centre.
  object.scale = {object.position.x < 0 ? -1.0f : 1.0f, 1};
  Uni& uni = object.Get<Uni>();
  uni.num = slot;
  return uni;
}

void UniStage::Settle(Uni& object, bool isValid) {
  if (!isValid) return object.node().Destroy();
  GrowthInfo& growth = GrowthInfo::Instance();
  // The slot is given up here and not in Place, so an object that fails to set itself up leaves
  // its slot free.
  std::erase(growth.makeNums, object.num);
  growth.unis.emplace_back(object);
  ++growth.uniCount;
}

void UniStage::CallMaturi(const JsonValue& _godsData) {
  Alert::ShowCallGods(_godsData);
  ExecuteMaturi();
}

// May be called while a festival is running: time and count start afresh, and the banner on show
// is kept.
void UniStage::ExecuteMaturi() {
  GrowthInfo& growth = GrowthInfo::Instance();
  SocialSound::Instance().Play("maturi");
  growth.maturiRestTime = GrowthConfig::maturiTime;
  growth.maturiRest = GrowthConfig::maturiCount;
  growth.isMaturi = true;

  if (!maturi) {
    maturi = Instantiate(PrefabManager::Maturi(), *maturiFrame);
    PageManager::Instance().FadeIn(*maturi, kMaturiFadeFrames);
  }
  maturi->Find<RawImage>("Otohime").texture = PrefabManager::Otohime();
  const auto& comments = growth.otohimeComments.Elements();
  maturi->Find("Otohime/Fukidashi").SetActive(!comments.empty());
  // Random has nothing to choose from in an empty list, so the bubble stays hidden and its text
  // untouched.
  if (comments.empty()) return;
  maturi->Find<Text>("Otohime/Fukidashi/Text").SetText(comments[Random::Shared().Index(comments.size())].Text());
}

void UniStage::UpdateMaturi() {
  GrowthInfo& growth = GrowthInfo::Instance();
  if (!growth.isMaturi) return;
  // The festival's own clock runs at normal speed, so this comes before the multiplication. With a
  // diff of 30, the festival loses 30 while spawning and growth advance by 600.
  growth.maturiRestTime -= growth.diff;
  growth.diff *= kMaturiSpeed;
  if (growth.maturiRestTime < 0) EndMaturi();
}

void UniStage::EndMaturi() {
  GrowthInfo& growth = GrowthInfo::Instance();
  SocialSound::Instance().Play("main");
  growth.isMaturi = false;
  // Refilled so that the next harvest does not find the count used up and start another festival
  // at once.
  growth.maturiRest = GrowthConfig::maturiCount;
  if (!maturi) return;
  // Let go of at once, so that a festival that begins during the fade gets a banner of its own.
  Node& banner = *std::exchange(maturi, nullptr);
  PageManager::Instance().FadeOut(banner, kMaturiFadeFrames, Callback(&banner, &Node::Destroy));
}

}  // namespace urchin
