/*
 * Decides what a field object is, ripens it and settles its harvest. Init draws a kind and looks
 * for a matching species or material in the database, while Inherit rebuilds a saved object from
 * its id, level and rest. Both end in the same Show methods, which build the node under main.
 * UpdateGrowth then uses up the rest of the current level until ExecuteGrowth moves to the next
 * and swaps the shell. A harvest marks the object and hands it to growth.executeHarvest; it stays
 * in growth.unis until LeaveField.
 */
#include "home/field/Uni.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "framework/data/DBManager.h"
#include "framework/data/ImageLoader.h"
#include "framework/data/TextureLoader.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr int kTypeCount = 3;
// Indexed by level. The ripe level has nothing left to grow, hence the 0.
constexpr std::array<int64_t, Uni::kRipe + 1> kFullGrowth = {GrowthConfig::uniGrowthTime1, GrowthConfig::uniGrowthTime2,
                                                             0};

void PlayGrowthSound() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  if (growth.isGrowth || growth.isInitialized) SocialSound::Instance().PlaySe("growth");
}

/// Some species appear only once the player owns enough of another.
bool IsUnlocked(const DataRow& species) {
  const int necessary = species["necessary"].Int();
  // A necessary of 0 means that the species has no condition.
  if (necessary == 0) return true;
  return GrowthInfo::Instance().OwnedCount(necessary) >= species["necessary_count"].Int();
}

// Each candidate of this god gets its own draw, and the loop runs on after a success, so the last
// one that passes wins. Null is a normal result: UniInit then falls back to DecideUni.
const DataRow* DecideUniWithGods(const std::vector<DataRow>& candidates, int godsId) {
  const DataRow* choice = nullptr;
  for (const DataRow& species : candidates) {
    if (species["gods"].Int() != godsId) continue;
    const bool isDrawn = Random::Shared().Range(0, GrowthConfig::probMax) < species["probability"].Int();
    if (isDrawn && IsUnlocked(species)) choice = &species;
  }
  return choice;
}

const DataRow* DecideUni(const std::vector<DataRow>& candidates) {
  // The query returns the rows in random order, so taking the first that fits is already a random
  // choice.
  const auto choice = std::ranges::find_if(
      candidates, [](const DataRow& species) { return species["gods"].Int() == 0 && IsUnlocked(species); });
  return choice == candidates.end() ? nullptr : &*choice;
}

UniKind DrawKind(std::span<const int> probs) {
  GrowthInfo& growth = GrowthInfo::Instance();
  // Counts down to a certain material. From 3, two spawns go by the draw and the third is a
  // material whatever was drawn; then the count starts again. While isMaturi is set the count
  // stands still.
  if (!growth.isMaturi) --growth.materialRest;
  const auto drawn = static_cast<UniKind>(Util::GetProbResult(probs));
  if (growth.materialRest <= 0) {
    growth.materialRest = GrowthConfig::materialRest;
    return UniKind::Material;
  }
  return growth.isMaturi ? UniKind::Urchin : drawn;
}

}  // namespace

URCHIN_COMPONENT(Uni);

void Uni::Bind(Binder<Uni>& bind) { bind.Field("uni", &Uni::uni); }

bool Uni::Init() {
  kind = DrawKind(probs);
  if (kind == UniKind::Material) return MaterialInit();
  growthRest = kFullGrowth;
  if (kind == UniKind::Urchin) return UniInit();
  AdUniInit();
  return true;
}

bool Uni::UniInit() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  const int hour = SocialInfo::Instance().GetDateTime().Hour();
  // The end hour is excluded: a species from 6 to 12 can appear from 6 up to the end of hour 11.
  const auto candidates = DBManager::Get(
      "SELECT uni_id, type, reward, gods, necessary, necessary_count, filename, probability FROM BaseUni "
      "WHERE ex <= ? AND stage = ? AND start_time <= ? AND ? < end_time ORDER BY RANDOM()",
      {growth.exlevel, growth.stage, hour, hour});
  const DataRow* species = growth.godsId > 0 ? DecideUniWithGods(candidates, growth.godsId) : nullptr;
  if (!species) species = DecideUni(candidates);
  if (!species) return false;
  ShowSpecies(*species);
  PlayGrowthSound();
  return true;
}

bool Uni::MaterialInit() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  const auto rows = DBManager::Get(
      "SELECT material_id, filename FROM BaseMaterial WHERE rare = ? AND stage = ? ORDER BY RANDOM() LIMIT 1",
      {Util::GetProbResult(growth.materialProbs) + 1, growth.stage});
  if (!rows.empty()) ShowMaterial(rows.front());
  return !rows.empty();
}

void Uni::AdUniInit() {
  ShowAdUni();
  PlayGrowthSound();
}

bool Uni::Inherit(int _id, int _level, int64_t _rest, UniKind _kind) {
  id = _id;
  level = _level;
  kind = _kind;
  // Levels are checked before use, because growthRest.at would throw on one outside 0 to 2. A
  // material doesn't grow, so only level 0 is accepted for it.
  if (kind == UniKind::Material) return level == 0 && MaterialInherit();
  return level >= 0 && level <= kRipe && UniInherit(_rest);
}

bool Uni::UniInherit(int64_t _rest) {
  growthRest = kFullGrowth;
  // Only the current level takes the saved rest, and a negative one becomes 0. An object saved at
  // level 0 with 50 left has 50 to go there and then the full time of level 1.
  growthRest.at(level) = std::max<int64_t>(_rest, 0);
  if (kind == UniKind::Ad) {
    ShowAdUni();
    return true;
  }
  const auto rows = DBManager::Get("SELECT uni_id, type, reward, filename FROM BaseUni WHERE uni_id = ?", {id});
  if (kind != UniKind::Urchin || rows.empty()) return false;
  ShowSpecies(rows.front());
  return true;
}

bool Uni::MaterialInherit() {
  const auto rows = DBManager::Get("SELECT material_id, filename FROM BaseMaterial WHERE material_id = ?", {id});
  if (!rows.empty()) ShowMaterial(rows.front());
  return !rows.empty();
}

void Uni::ShowSpecies(const DataRow& uniData) {
  id = uniData["uni_id"].Int();
  type = uniData["type"].Int();
  reward = uniData["reward"].Int();
  // The type must be set by now, as it picks the prefab, and main must exist before the picture
  // arrives, as the handler looks inside it.
  ShowShell();
  node().Get<TextureLoader>().Load(uniData["filename"].Text() + ".png", Callback(this, &Uni::OnCompleteLoadImage));
}

void Uni::ShowAdUni() {
  id = type = reward = 0;
  ShowShell();
  OnCompleteLoadImage(PrefabManager::AdUni());
}

void Uni::ShowMaterial(const DataRow& material) {
  id = material["material_id"].Int();
  main = Instantiate(PrefabManager::Material(), *uni);
  main->Get<ImageLoader>().Load(material["filename"].Text(), Callback(this, &Uni::OnCompleteLoadMaterial));
}

void Uni::ShowShell() {
  if (main) main->Destroy();
  main = Instantiate(GetUniPrefab(), *uni);
  // Only a ripe shell has the button and the image that are used below.
  if (level < kRipe) return;
  Util::AddEventListener(main->Find("Shell/Button"), PointerEvent::Enter, Callback(this, &Uni::OnHarvest));
  // The picture may have loaded while the shell was still unripe, when there was no place for it.
  // If it is still loading, this does nothing and the load's own callback sets it later.
  OnCompleteLoadImage(texture);
}

Prefab Uni::GetUniPrefab() const {
  const PrefabManager& prefabs = PrefabManager::Instance();
  // A type without a look of its own, such as 3 or -1, is drawn as type 0.
  const int look = type >= 0 && type < kTypeCount ? type : 0;
  if (level == kRipe) return prefabs.UniMainPrefab(look);
  return level == 0 ? prefabs.Shell1Prefab(look) : prefabs.Shell2Prefab(look);
}

void Uni::OnCompleteLoadImage(Picture picture) {
  texture = std::move(picture);
  if (texture && level == kRipe) main->Find<RawImage>("Shell/Image").texture = texture;
}

void Uni::OnCompleteLoadMaterial(RawImage& /*image*/) {
  main->Get<Animation>().Play();
  // The listener is added only now, so a material can't be taken before its picture is there.
  Util::AddEventListener(main->Find("Button"), PointerEvent::Enter, Callback(this, &Uni::OnHarvestMaterial));
  PlayGrowthSound();
}

void Uni::UpdateGrowth() {
  if (level >= kRipe || kind == UniKind::Material) return;
  growthRest.at(level) -= GrowthInfo::Instance().uniGrowth(type);
  // Growth happens below 0, not at it, and the excess is dropped: with 5 left and 8 grown, the
  // rest is -3 and the next level still starts with its full time. So a slice raises the level by
  // one at most.
  if (growthRest.at(level) < 0) ExecuteGrowth();
}

void Uni::ExecuteGrowth() {
  // Must come before ShowShell, which chooses the prefab and adds the harvest listener by level.
  ++level;
  PlayGrowthSound();
  ShowShell();
  if (GrowthInfo::Instance().isActive) uni->Get<Animation>().PlayClip("Grow");
}

void Uni::OnHarvest() {
  GrowthInfo& growth = GrowthInfo::Instance();
  if (!growth.enemies.empty()) return Alert::ShowText("敵を倒せ！", true);
  // isHarvested keeps a second pointer event, or an object that an enemy has picked, from being
  // counted.
  if (growth.theWorld || isHarvested) return;
  main->Find("Shell/Button").SetActive(false);
  isHarvested = true;
  // The ad sea urchin pays nothing here. The flag marks it as still owed, so that it can be saved.
  awaitsVideo = kind == UniKind::Ad;
  if (kind == UniKind::Urchin) CountHarvest();
  growth.executeHarvest(*this);
}

void Uni::CountHarvest() const {
  GrowthInfo& growth = GrowthInfo::Instance();
  int& coin = SocialInfo::Instance().Coin;
  // Summed in 64 bits and held at the largest int, so a rich player's coins don't wrap to a
  // negative number.
  coin = Saturate<int>(int64_t{coin} + reward);
  growth.addCoin[id] = Saturate<int>(int64_t{growth.addCoin[id]} + reward);
  growth.GainUni(id, 1);
  --growth.maturiRest;
  // Asked after GainUni, so that the one just taken counts towards the level.
  if (growth.CanLevelUp(id)) growth.setUni(true);
}

void Uni::OnHarvestMaterial() {
  GrowthInfo& growth = GrowthInfo::Instance();
  if (isHarvested || !growth.enemies.empty()) return;
  main->Find("Button").SetActive(false);
  isHarvested = true;
  growth.GainMaterial(id, 1);
  --growth.maturiRest;
  growth.executeHarvest(*this);
}

void Uni::Pluck() const { uni->Get<Animation>().PlayClip("Pluck"); }

void Uni::LeaveField() {
  GrowthInfo& growth = GrowthInfo::Instance();
  // Whoever comes second finds the object gone from the list and stops here. Without this its slot
  // would be given back twice and uniCount would fall by two.
  if (std::erase(growth.unis, this) == 0) return;
  growth.makeNums.push_back(num);
  --growth.uniCount;
  node().Destroy();
}

}  // namespace urchin
