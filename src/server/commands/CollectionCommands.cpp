// The books, levelling up and evolution.

#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

Json GetUnis(Request& request) { return {{"unis", OwnedUniList(request.content, request.Player())}}; }

Json GetAuras(Request& request) { return {{"auras", OwnedAuraList(request.content, request.Player())}}; }

Json GetSummons(Request& request) { return {{"summons", OwnedSummonList(request.content, request.Player())}}; }

// Battle items and materials differ in shape: OwnedItemList builds the former, while a material is
// a plain ThingRecord with its count added to the entry just pushed.
Json GetItems(Request& request) {
  Json materials = Json::array();
  for (const auto& [id, count] : request.Player().Holdings(GoodType::Material)) {
    materials.push_back(ThingRecord(request.content.materials.At(id), "material_id"));
    materials.back()["count"] = count;
  }
  return {{"battle_items", OwnedItemList(request.content, request.Player())}, {"materials", std::move(materials)}};
}

// "ranks" has one entry for each urchin the player owns, not one for each series.
Json GetSerieses(Request& request) {
  Json ranks = Json::array();
  for (const OwnedUni& uni : request.Player().Unis()) ranks.push_back({{"uni_id", uni.species}, {"rank", uni.rank}});
  return {{"serieses", SeriesList(request.content)}, {"ranks", std::move(ranks)}};
}

// The result is a copy, so a change to it is lost unless the caller hands it to player.Save.
OwnedUni RequestedUni(Request& request) {
  const auto uni = request.Player().FindUni(request.args.Int("id"));
  if (!uni) throw BadRequest();
  return *uni;
}

Json LevelUp(Request& request) {
  PlayerStore& player = request.Player();
  OwnedUni uni = RequestedUni(request);
  const int need = request.content.HarvestsToLevelUp(uni.rank, uni.level);
  // A need of 0 marks the top level. It has to be caught before the harvest check, which a need of
  // 0 would pass, letting the level rise for free.
  if (need == 0) throw Refusal("このうには、もうレベルＭＡＸだ。");
  if (uni.harvest < need) throw Refusal("収穫数が足りんぞ。\nもっと獲ってまいれ。");
  // Only the need is spent and the rest carries over: a harvest of 25 against a need of 10 leaves
  // 15.
  uni.harvest -= need;
  ++uni.level;
  player.Save(uni);
  player.Record(Deed::LevelUp);
  return UniRecord(request.content, uni, player.Auras());
}

const std::vector<Good>& EvolutionRecipe(const Content& content, const Species& species, int rank) {
  if (rank >= kMaxRank) throw Refusal("これ以上進化したら\nもはや、うにではなくなるぞ。");
  // Ranks count from 1 and the recipes from 0, so rank 1 reads evolutions[0]. The reference points
  // into the content and is valid only as long as that is.
  return content.serieses.At(species.series).evolutions.at(static_cast<size_t>(rank - 1));
}

Json GetNecessaryMaterials(Request& request) {
  const Content& content = request.content;
  const Species& species = content.species.Requested(request.args.Int("uni_id"));
  Json materials = Json::array();
  // The rank comes from the client here, so a recipe can be looked up for a rank the urchin does
  // not have. Nothing is charged.
  for (const Good& good : EvolutionRecipe(content, species, request.args.Int("rank", 1, kMaxRank))) {
    Json record = ThingRecord(content.ThingOf(good), "material_id");
    record["count"] = good.count;
    record["own"] = request.Player().Count(good.type, good.id);
    materials.push_back(std::move(record));
  }
  return {{"materials", std::move(materials)}};
}

Json Evolve(Request& request) {
  const Content& content = request.content;
  PlayerStore& player = request.Player();
  OwnedUni uni = RequestedUni(request);
  // Unlike the preview, this takes the rank from the stored urchin. It must run before the rank
  // goes up, or the next recipe would be charged.
  for (const Good& good : EvolutionRecipe(content, content.species.At(uni.species), uni.rank)) {
    Charge(content, player, good);
  }
  ++uni.rank;
  // Rank 2, level 30 becomes rank 3, level 1. The harvest is left as it was and still counts
  // towards the next level.
  uni.level = 1;
  player.Save(uni);
  player.Record(Deed::Evolve);
  return {{"uni", UniRecord(content, uni, player.Auras())}};
}

}  // namespace

std::vector<Command> CollectionCommands() {
  return {
      {"user/get_unis", GetUnis},
      {"user/get_auras", GetAuras},
      {"user/get_summons", GetSummons},
      {"user/get_items", GetItems},
      {"uni/get_serieses", GetSerieses},
      {"uni/level_up", LevelUp, Holdings::Changed, kAllSharedKeys},
      {"uni/get_necessary_materials", GetNecessaryMaterials},
      {"uni/exec_evolution", Evolve, Holdings::Changed, kAllSharedKeys},
  };
}

}  // namespace urchin::server
