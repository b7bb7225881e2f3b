/*
 * Turns a number or a word into a resource path and loads what lies there. Helpers in the unnamed
 * namespace make each argument fit the resources: attributes outside the range get a fall-back
 * suffix, unknown kinds become kind 0, and quest types map to a fixed set of names. The getters
 * add their folder and pass the path to LoadPicture or LoadPrefab. A last group picks by a random
 * draw instead of an argument.
 */
#include "framework/ui/PrefabManager.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

namespace urchin {
namespace {

constexpr int kAttributeCount = 5;
constexpr int kUniTypeCount = 3;
constexpr int kBossKindCount = 3;
// The position in this list is the enemy's type number, so new names belong at the end; one put in
// the middle would shift all types after it.
constexpr std::array kEnemies = {"Same", "Alpaca", "Squid", "Ama", "Taro"};

// Writes the attribute with two digits after `family`: 3 turns ".../Icon" into ".../Icon03".
// Outside 0 to 4 the number is dropped and `fallBack` is appended as it stands, so it must already
// carry its own zero padding.
std::string ByAttribute(std::string_view family, int attribute, std::string_view fallBack = "00") {
  if (attribute < 0 || attribute >= kAttributeCount) return fmt::format("{}{}", family, fallBack);
  return fmt::format("{}{:02}", family, attribute);
}

// With a count of 3, kinds 0 to 2 pass unchanged, while 3 and -1 both give 0.
int KnownOrFirst(int kind, int count) { return kind >= 0 && kind < count ? kind : 0; }

// The result becomes part of both a template path and a picture path, so its spelling must match
// the resources in both places.
std::string_view QuestName(std::string_view type) {
  if (type == "daily") return "Daily";
  return type == "total" ? "Total" : "Begginer";
}

// Only the drawn value 1 counts as a hit, so a larger `chances` makes a hit rarer.
bool OneIn(int chances) { return Random::Shared().Range(0, chances) == 1; }

}  // namespace

URCHIN_COMPONENT(PrefabManager);

void PrefabManager::Bind(Binder<PrefabManager>& bind) {
  bind.Field("touchEffectPrefab", &PrefabManager::touchEffectPrefab)
      .Field("shell1Prefabs", &PrefabManager::shell1Prefabs)
      .Field("shell2Prefabs", &PrefabManager::shell2Prefabs)
      .Field("uniMainPrefabs", &PrefabManager::uniMainPrefabs);
}

Picture PrefabManager::GetUniAttributeFrame(int attribute) {
  return LoadPicture(ByAttribute("Images/Uni/Attribute/Frame", attribute, "04"));
}

Picture PrefabManager::GetUniAttributeBack(int attribute) {
  return LoadPicture(ByAttribute("Images/Uni/Attribute/Back", attribute, "04"));
}

Picture PrefabManager::GetUniAttributeIcon(int attribute) {
  return LoadPicture(ByAttribute("Images/Uni/Attribute/Icon", attribute, "04"));
}

Picture PrefabManager::GetUniAttributeDeckFrame(int attribute) {
  return LoadPicture(ByAttribute("Images/Uni/Attribute/DeckFrame", attribute, "Empty"));
}

Picture PrefabManager::GetUniAttributeDeckBack(int attribute) {
  return LoadPicture(ByAttribute("Images/Uni/Attribute/DeckBack", attribute, "Empty"));
}

Picture PrefabManager::GetUniAttributeHp(int attribute) {
  return LoadPicture(ByAttribute("Images/Uni/Attribute/Hp", attribute));
}

Picture PrefabManager::GetBossAttributeHp(int attribute) {
  return LoadPicture(ByAttribute("Images/Boss/Attribute/Hp", attribute));
}

Prefab PrefabManager::GetUniBulletEffect(int attribute) {
  return LoadPrefab(ByAttribute("Prefabs/Effect/Bullet/UniBullet/Bullet", attribute));
}

Prefab PrefabManager::GetUniBulletParEffect(int attribute) {
  return LoadPrefab(ByAttribute("Prefabs/Effect/Bullet/UniBullet/BulletPar", attribute));
}

Prefab PrefabManager::GetUniBurstParEffect(int attribute) {
  return LoadPrefab(ByAttribute("Prefabs/Effect/Burst/UniBurst/Burst", attribute));
}

Prefab PrefabManager::GetSummonAtack(int attribute) {
  return LoadPrefab(ByAttribute("Prefabs/Boss/Summon/SummonAtack", attribute));
}

// Type 2 loads "Prefabs/Enemy/Enemies/Squid"; type 9 loads "Same", the entry at 0.
Prefab PrefabManager::GetEnemyPrefab(int type) {
  return LoadPrefab(fmt::format("Prefabs/Enemy/Enemies/{}", kEnemies[KnownOrFirst(type, kEnemies.size())]));
}

Picture PrefabManager::GetUniShellTexture(int type) {
  return LoadPicture(fmt::format("Images/Uni/Shell/Shell{}", KnownOrFirst(type, kUniTypeCount)));
}

Picture PrefabManager::GetUniEmblem(int type) {
  return LoadPicture(fmt::format("Images/Uni/Emblem/Emblem{}", KnownOrFirst(type, kUniTypeCount)));
}

// Kinds count from 0 but the pictures from 01, so 1 is added after the range check: kind 2 gives
// "b_boss_select03", and an unknown kind gives "b_boss_select01".
Picture PrefabManager::GetBossSelect(int type) {
  return LoadPicture(fmt::format("Images/Boss/Select/b_boss_select{:02}", KnownOrFirst(type, kBossKindCount) + 1));
}

Prefab PrefabManager::GetQuestList(std::string_view type) {
  return LoadPrefab(fmt::format("Prefabs/Growth/Quest/Quest{}List", QuestName(type)));
}

Picture PrefabManager::GetQuestListHeader(std::string_view type) {
  return LoadPicture(fmt::format("Images/Quest/{}", QuestName(type)));
}

// One draw decides both pictures, so that the effect always belongs to the god shown.
std::array<Picture, 2> PrefabManager::GodImage() {
  if (OneIn(10)) return {LoadPicture("Images/God/God02"), LoadPicture("Images/God/GodEffect02")};
  return {LoadPicture("Images/God/God01_1"), LoadPicture("Images/God/GodEffect01")};
}

Picture PrefabManager::GodDamageImage() {
  return LoadPicture(fmt::format("Images/God/God01_{}", Random::Shared().Range(1, 5)));
}

Picture PrefabManager::Otohime() {
  return LoadPicture(OneIn(4) ? "Images/Otohime/Otohime02" : "Images/Otohime/Otohime01");
}

Prefab PrefabManager::EnemyTapEffect() {
  return LoadPrefab(fmt::format("Prefabs/Enemy/Tap/EnemyTapEffect{:02}", Random::Shared().Range(1, 4)));
}

}  // namespace urchin
