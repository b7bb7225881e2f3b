/*
 * Turns content entries and the player's belongings into the JSON that the commands reply with.
 * The record of a single thing starts from ThingRecord, which sets the id and the three texts, and
 * then adds its own keys or overwrites some, so the order of the writes matters. The lists of
 * owned things read the PlayerStore for ids and state and look up the rest in the content. Nothing
 * here changes the player or keeps state between calls, so a command that alters something must
 * build its record after the change.
 */
#include "server/commands/Records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace urchin::server {
namespace {

void AddStats(Json& record, const Stats& stats) {
  record["hp"] = stats.hp;
  record["atk"] = stats.atk;
  record["def"] = stats.def;
}

}  // namespace

Json ThingRecord(const Thing& thing, const char* idKey) {
  return {{idKey, thing.id}, {"name", thing.name}, {"description", thing.description}, {"filename", thing.filename}};
}

Json GoodRecord(const Content& content, const Good& good) {
  Json record = ThingRecord(content.ThingOf(good), "id");
  // Replaces the plain name from ThingRecord with the label, which is made from the whole good and
  // not just from the thing.
  record["name"] = content.Label(good);
  record["type"] = NameIn(kGoodTypeNames, good.type);
  record["count"] = good.count;
  return record;
}

Json ExtractRecord(const Extract& extract) {
  Json record = ThingRecord(extract, "ex_id");
  record["cost"] = extract.cost;
  record["color"] = extract.color;
  record["button1_filename"] = extract.button;
  record["button2_filename"] = extract.pushedButton;
  return record;
}

Json NextExtractRecord(const Content& content, int grade) {
  if (const Extract* next = content.extracts.Find(grade + 1)) return ExtractRecord(*next);
  Json record = ExtractRecord(content.extracts.At(grade));
  record.update(ThingRecord(content.beyondLastExtract, "ex_id"));
  // update has just overwritten ex_id along with the texts, so the grade has to be put back after
  // it.
  record["ex_id"] = grade;
  record["cost"] = 0;
  return record;
}

Json GodRecord(const God& god) {
  Json record = ThingRecord(god, "gods_id");
  record["rare"] = god.rare;
  return record;
}

Json BossRecord(const Boss& boss) {
  Json record = ThingRecord(boss, "boss_id");
  AddStats(record, boss.stats);
  record["series"] = boss.series;
  record["is_event"] = boss.isEvent;
  record["attribute"] = boss.attribute;
  record["rapid"] = boss.rapid;
  record["entire_prob"] = boss.entireProb;
  return record;
}

Json SummonRecord(const Summon& summon) {
  Json record = ThingRecord(summon, "id");
  record["attribute"] = summon.attribute;
  record["rare"] = summon.rare;
  record["atk"] = summon.atk;
  return record;
}

Json AuraRecord(const Aura& aura) {
  Json record = ThingRecord(aura, "aura_id");
  // For an aura, hp, atk and def are the bonus it gives, under the same keys that hold the full
  // stats of an urchin or boss.
  AddStats(record, aura.bonus);
  record["id"] = 0;
  record["attribute"] = aura.attribute;
  record["rare"] = aura.rare;
  record["rest"] = aura.uses;
  return record;
}

Json AuraRecord(const Content& content, const OwnedAura& aura) {
  // Starts from the record of an unused aura and overwrites what belongs to this one. "aura_id"
  // stays the kind, while "id" becomes that of the owned aura, the number that user/save_decks
  // expects.
  Json record = AuraRecord(content.auras.At(aura.kind));
  record["id"] = aura.id;
  record["rest"] = aura.rest;
  return record;
}

Json ItemRecord(const Thing& item, int count) {
  Json record = ThingRecord(item, "battle_item_id");
  record["count"] = count;
  return record;
}

Json UniRecord(const Content& content, const OwnedUni& uni, const std::vector<OwnedAura>& auras) {
  const Species& species = content.species.At(uni.species);
  Json record = ThingRecord(species, "uni_id");
  // The stats are worked out from rank and level on each call, so they follow a level-up or
  // evolution at once.
  AddStats(record, content.StatsOf(species, uni.rank, uni.level));
  // An urchin is identified by its species, so "id" and "uni_id" carry the same number.
  record["id"] = species.id;
  record["filename_icon"] = species.filename;
  record["type"] = species.type;
  record["attribute"] = species.attribute;
  record["rapid"] = species.rapid;
  record["rank"] = uni.rank;
  record["level"] = uni.level;
  record["harvest"] = uni.harvest;
  // 0 at the top level, the same value on which uni/level_up refuses.
  record["n_count"] = content.HarvestsToLevelUp(uni.rank, uni.level);

  // wearer holds a species id. The first match is taken, so one aura at most is shown.
  const auto worn = std::ranges::find(auras, uni.species, &OwnedAura::wearer);
  record["aura"] = worn != auras.end() ? worn->id : 0;
  // Starts as an array so that an urchin without an aura sends [] and not null; "aura" is 0 then.
  record["equipment"] = Json::array();
  if (worn != auras.end()) record["equipment"].push_back(AuraRecord(content, *worn));
  return record;
}

Json CommentList(const Lines& lines) {
  Json list = Json::array();
  for (const std::string& line : lines) list.push_back({{"comment", line}});
  return list;
}

Json SeriesList(const Content& content) {
  Json list = Json::array();
  for (const Series& series : content.serieses) list.push_back({{"series_id", series.id}, {"name", series.name}});
  return list;
}

Json NewsList(const Content& content) {
  Json list = Json::array();
  for (const News& news : content.news) {
    Json blocks = Json::array();
    for (const NewsBlock& block : news.blocks) {
      blocks.push_back({{"content", block.content}, {"filename", block.filename}});
    }
    list.push_back({{"title", news.title}, {"content", std::move(blocks)}});
  }
  return list;
}

Json GachaLineUp(const Content& content) {
  // Starts as null and becomes an object with the first entry. With no summons or no auras in the
  // content, that key would be absent, not an empty list.
  Json lineUp;
  for (const Summon& summon : content.summons) lineUp["summons"].push_back(SummonRecord(summon));
  for (const Aura& aura : content.auras) lineUp["auras"].push_back(AuraRecord(aura));
  return lineUp;
}

Json OwnedUniList(const Content& content, const PlayerStore& player) {
  // Fetched once for the whole list, since UniRecord searches the auras again for each urchin.
  const std::vector<OwnedAura> auras = player.Auras();
  Json list = Json::array();
  for (const OwnedUni& uni : player.Unis()) list.push_back(UniRecord(content, uni, auras));
  return list;
}

Json OwnedAuraList(const Content& content, const PlayerStore& player) {
  Json list = Json::array();
  for (const OwnedAura& aura : player.Auras()) list.push_back(AuraRecord(content, aura));
  return list;
}

Json OwnedSummonList(const Content& content, const PlayerStore& player) {
  Json list = Json::array();
  // One record for each kind of summon held. The count is not sent, so three of the same look like
  // one.
  for (const auto& [id, count] : player.Holdings(GoodType::Summon)) {
    list.push_back(SummonRecord(content.summons.At(id)));
  }
  return list;
}

Json OwnedItemList(const Content& content, const PlayerStore& player) {
  Json list = Json::array();
  // Covers battle items only; materials are a separate type of holding, which user/get_items lists
  // itself.
  for (const auto& [id, count] : player.Holdings(GoodType::Item)) {
    list.push_back(ItemRecord(content.items.At(id), count));
  }
  return list;
}

}  // namespace urchin::server
