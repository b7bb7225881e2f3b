#include "server/PlayModel.h"

#include <algorithm>

namespace urchin::test {
namespace {

// The player.
constexpr int kHarvestEveryMs = 100;
constexpr int kTapsPerSecond = 5;
constexpr int kDiscoveryDialogMs = 4000;

// The client.
constexpr int kStepMs = 50;
constexpr int kSprayEveryMs = 100;
constexpr size_t kCells = 67;
constexpr int kRipeAfter = 5'400'000;
constexpr int kGrowth[3][6] = {{1, 22, 45, 135, 360, 2000}, {1, 5, 10, 30, 80, 800}, {1, 3, 7, 22, 60, 600}};
constexpr int kSprayGain[6] = {46'666, 33'333, 26'666, 6'666, 1'333, 1'333};
constexpr int kLevelLimit[5] = {0, 490'196, 882'352, 980'392, 998'667};
constexpr int kEnemyTaps[5] = {20, 30, 40, 10, 10};

struct Fighter {
  double hp, atk, def;
  int attribute, rapid;
};

Fighter ReadFighter(const Json& record) {
  const auto stat = [&](const char* key) -> double {
    if (!record.contains("equipment") || record["equipment"].empty()) return Int(record[key]);
    const Json& aura = record["equipment"][0];
    return Int(record[key]) * (1 + Int(aura[key]) / 100.0 + (aura["attribute"] == record["attribute"] ? 0.5 : 0));
  };
  return {stat("hp"), stat("atk"), stat("def"), Int(record["attribute"]), Int(record["rapid"])};
}

std::vector<Fighter> ReadParty(const Json& battle) {
  std::vector<Fighter> party;
  for (const Json& slot : battle["deck"]) {
    if (!slot.empty()) party.push_back(ReadFighter(slot[0]));
  }
  return party;
}

double Damage(double atk, double def, int from, int to) {
  constexpr double kFactor[5][5] = {
      {1, 0.5, 1.5, 1, 1}, {1.5, 1, 0.5, 1, 1}, {0.5, 1.5, 1, 1, 1}, {1, 1, 1, 1, 1.5}, {1, 1, 1, 1.5, 1}};
  return kFactor[from][to] * std::clamp(atk * 0.5 * atk / def, atk * 0.01, atk);
}

}  // namespace

void FieldModel::Enter(const Json& home, int _hour) {
  hour = _hour;
  grade = Int(home["extract"]["ex_id"]);
  if (!species.empty()) return;
  for (const Json& row : home["unis"]) {
    species.push_back({Int(row["uni_id"]), Int(row["type"]), Int(row["ex"]), Int(row["start_time"]),
                       Int(row["end_time"]), Int(row["necessary"]), Int(row["necessary_count"]), Int(row["gods"]),
                       Int(row["probability"])});
    owned[species.back().id] = 0;
  }
  for (const Json& row : home["materials"]) {  // Every rarity has equally many.
    const int weight = Int(home["material_probs"][static_cast<size_t>(Int(row["rare"]) - 1)]);
    materialsByWeight.insert(materialsByWeight.end(), static_cast<size_t>(weight), Int(row["material_id"]));
  }
}

void FieldModel::CatchUp() {
  sprays = 200;
  validity = festivalMs = 0;
  materialRest = 50;
  while (objects.size() < kCells) Spawn(0);
  for (Object& object : objects) object.growthRest = 0;
}

bool FieldModel::CanGrow(const Species& row) const {
  return row.grade <= grade && row.from <= hour && hour < row.until &&
         (row.necessary == 0 || owned.at(row.necessary) >= row.necessaryCount);
}

bool FieldModel::NeedsGod(int god) const {
  return std::ranges::any_of(
      species, [&](const Species& row) { return row.god == god && CanGrow(row) && owned.at(row.id) == 0; });
}

void FieldModel::Spawn(int god) {
  if (festivalMs <= 0 && --materialRest <= 0) {
    materialRest = 300;
    objects.push_back({.id = materialsByWeight[random() % materialsByWeight.size()], .isMaterial = true});
    return;
  }
  std::vector<const Species*> ordinary;
  const Species* drawn = nullptr;
  for (const Species& row : species) {
    if (!CanGrow(row)) continue;
    if (row.god == 0) ordinary.push_back(&row);
    if (row.god != 0 && row.god == god && Below(10'000) < row.probability) drawn = &row;
  }
  if (!drawn) drawn = ordinary[random() % ordinary.size()];
  objects.push_back({drawn->id, drawn->type, false, kRipeAfter});
}

int FieldModel::SprayLevel() const {
  if (festivalMs > 0) return 4;
  return static_cast<int>(std::ranges::lower_bound(kLevelLimit, validity) - kLevelLimit);
}

void FieldModel::Spray() {
  --sprays;
  const int level = SprayLevel();
  if (validity + kSprayGain[level] > 1'000'000) return;
  validity += kSprayGain[level];
  if (level >= 1 && level <= 3 && validity > kLevelLimit[level]) validity = kLevelLimit[level] + 1000;
}

void FieldModel::Grow(int god) {
  const int level = SprayLevel();
  const int fieldMs = festivalMs > 0 ? 20 * kStepMs : kStepMs;
  validity = std::max(0, validity - kStepMs);
  spawnRest -= level == 5 ? 8 * fieldMs : fieldMs;
  if (spawnRest < 0) {
    spawnRest = 2000;
    if (objects.size() < kCells) Spawn(god);
  }
  for (Object& object : objects)
    object.growthRest = std::max(0, object.growthRest - kGrowth[object.type][level] * fieldMs);
  if (festivalMs > 0) {
    festivalMs -= kStepMs;
    if (festivalMs <= 0) festivalRest = 200;
  }
}

/// True when the harvest is a discovery.
bool FieldModel::Harvest(Haul& haul) {
  const auto ripe = std::ranges::find(objects, 0, &Object::growthRest);
  if (ripe == objects.end()) return false;
  const Object object = *ripe;
  objects.erase(ripe);
  ++(object.isMaterial ? haul.materials : haul.unis)[object.id];
  if (--festivalRest <= 0 && festivalMs <= 0) festivalMs = 30'000;
  return !object.isMaterial && ++owned[object.id] == 1;
}

FieldModel::Haul FieldModel::Play(int seconds, int god) {
  Haul haul;
  int busyUntil = 0;
  bool isSpraying = false;
  for (int ms = 0; ms < seconds * 1000; ms += kStepMs) {
    isSpraying = sprays > 0 && (isSpraying || std::ranges::count(objects, 0, &Object::growthRest) == 0);
    if (isSpraying && ms % kSprayEveryMs == 0) Spray();
    Grow(god);
    if (ms > 0 && ms % 20'000 == 0 && festivalMs <= 0 && Below(10) < 4) {
      const int kind = Below(5);
      haul.godEnemies += kind < 3;
      busyUntil = ms + 2000 + kEnemyTaps[kind] * 1000 / kTapsPerSecond;
      for (int lost = 0; lost < 10 && kind < 3 && !objects.empty(); ++lost) objects.pop_back();
    }
    if (isSpraying || ms < busyUntil || ms % kHarvestEveryMs != 0) continue;
    if (Harvest(haul)) busyUntil = ms + kDiscoveryDialogMs;
    if (haul.firstHarvestMs < 0 && !haul.unis.empty()) haul.firstHarvestMs = ms;
  }
  return haul;
}

double MeanAttack(const Json& battle) {
  const std::vector<Fighter> party = ReadParty(battle);
  double sum = 0;
  for (const Fighter& uni : party) sum += uni.atk;
  return sum / static_cast<double>(party.size());
}

std::optional<int> Fight(const Json& battle, std::mt19937& random) {
  Fighter boss = ReadFighter(battle["boss"]);
  std::vector<Fighter> party = ReadParty(battle);
  const double meanAtk = MeanAttack(battle);
  for (const Json& slot : battle["summon"]) {
    if (slot.empty()) continue;
    const double atk = meanAtk * (0.5 + 0.5 * Int(slot[0]["atk"]) / 100);
    boss.hp -= 100 * Damage(atk, boss.def, Int(slot[0]["attribute"]), boss.attribute);
  }
  for (int tap = 1; !party.empty(); ++tap) {
    boss.hp -= std::max(1.0, std::floor(Damage(meanAtk, boss.def, 0, 0) / 5));
    for (const Fighter& uni : party) {
      if (tap % uni.rapid == 0) boss.hp -= Damage(uni.atk, boss.def, uni.attribute, boss.attribute);
    }
    if (boss.hp <= 0) return tap / kTapsPerSecond;
    if (tap % ((boss.rapid + 1) * kTapsPerSecond) != 0) continue;  // The attack itself takes about a second.
    const bool hitsAll = static_cast<int>(random() % 10'000) < Int(battle["boss"]["entire_prob"]);
    const Fighter* target = &party[random() % party.size()];
    for (Fighter& uni : party) {
      if (hitsAll || &uni == target) uni.hp -= Damage(boss.atk, uni.def, boss.attribute, uni.attribute);
    }
    std::erase_if(party, [](const Fighter& uni) { return uni.hp <= 0; });
  }
  return std::nullopt;
}

}  // namespace urchin::test
