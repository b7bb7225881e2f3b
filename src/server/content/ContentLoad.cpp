/*
 * Fills a Content from the JSON files of a content folder. Content::Load works through LoadField,
 * LoadBattle and LoadEconomy, which open files with ReadFile and pass a lambda that says which key
 * goes to which member. The JSON library then picks a from_json by the target's type, and these
 * nest: a table reads its rows, and a row reads its Thing, Stats and Good parts. A required key is
 * read with at, which throws if it is missing; ReadFile puts the file's path before the message,
 * and the whole load ends there.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/content/Content.h"

namespace urchin::server {

using Json = nlohmann::json;

// The JSON library finds these readers by name. They are static because no other file reads a table.

template <class Row>
static void from_json(const Json& json, Table<Row>& table) {
  json.get_to(table.rows);
}

/// {"coin": 500}, {"money": 3}, or a type with its id and perhaps a count: {"material": 4, "count": 2}.
static void from_json(const Json& json, Good& good) {
  // The key itself names the type, so the first name from kGoodTypeNames that the object holds
  // decides. A currency's number is its count, with the id 0; for other types it is the id, and
  // the count is 1 unless given: {"ticket": 2} becomes one ticket of id 2.
  for (const auto& [type, name] : kGoodTypeNames) {
    const auto found = json.find(name);
    if (found == json.end()) continue;
    good = IsCurrency(type) ? Good{type, 0, found->get<int>()} : Good{type, found->get<int>(), json.value("count", 1)};
    return;
  }
  throw std::runtime_error("not a good: " + json.dump());
}

static void from_json(const Json& json, Thing& thing) {
  json.at("id").get_to(thing.id);
  json.at("name").get_to(thing.name);
  // Only the description may be absent. Bosses get theirs from the stories, in LoadBattle.
  thing.description = json.value("description", "");
  json.at("filename").get_to(thing.filename);
}

static void from_json(const Json& json, Stats& stats) { stats = {json.at("hp"), json.at("atk"), json.at("def")}; }

static void from_json(const Json& json, Series& series) {
  json.at("id").get_to(series.id);
  json.at("name").get_to(series.name);
  json.at("evolutions").get_to(series.evolutions);
}

static void from_json(const Json& json, Species& species) {
  // Naming Thing picks the reader of the base part. Without it the type would be deduced as
  // Species, and this function would call itself without end.
  json.get_to<Thing>(species);
  // The stats lie flat in the species' own object as "hp", "atk" and "def", so the same JSON is
  // read again as Stats.
  json.get_to(species.stats);
  json.at("series").get_to(species.series);
  json.at("type").get_to(species.type);
  json.at("attribute").get_to(species.attribute);
  json.at("reward").get_to(species.reward);
  json.at("rapid").get_to(species.rapid);
  json.at("extract").get_to(species.extract);
  // The three groups below are optional. A species without one keeps the defaults of its struct:
  // hours 0 to 24, no species needed first, no god. Once a group is there, both of its keys are
  // required.
  if (const auto hours = json.find("hours"); hours != json.end()) {
    hours->at("from").get_to(species.startHour);
    hours->at("until").get_to(species.endHour);
  }
  if (const auto after = json.find("after"); after != json.end()) {
    after->at("species").get_to(species.necessary);
    after->at("count").get_to(species.necessaryCount);
  }
  if (const auto visit = json.find("visit"); visit != json.end()) {
    visit->at("gods").get_to(species.god);
    visit->at("probability").get_to(species.probability);
  }
}

static void from_json(const Json& json, Rank& rank) {
  json.at("factor").get_to(rank.factor);
  // The length sets the highest level: three entries give MaxLevel 4.
  json.at("harvests").get_to(rank.harvests);
}

static void from_json(const Json& json, Material& material) {
  json.get_to<Thing>(material);
  json.at("rare").get_to(material.rare);
}

static void from_json(const Json& json, Extract& extract) {
  json.get_to<Thing>(extract);
  json.at("cost").get_to(extract.cost);
  json.at("color").get_to(extract.color);
  json.at("button").get_to(extract.button);
  json.at("pushed_button").get_to(extract.pushedButton);
  json.at("entrust_cost").get_to(extract.entrustCost);
  json.at("video_coin").get_to(extract.videoCoin);
}

static void from_json(const Json& json, God& god) {
  json.get_to<Thing>(god);
  json.at("rare").get_to(god.rare);
  json.at("weight").get_to(god.weight);
}

static void from_json(const Json& json, Summon& summon) {
  json.get_to<Thing>(summon);
  json.at("attribute").get_to(summon.attribute);
  json.at("rare").get_to(summon.rare);
  json.at("atk").get_to(summon.atk);
  json.at("comments").get_to(summon.comments);
}

static void from_json(const Json& json, Aura& aura) {
  json.get_to<Thing>(aura);
  // As with a species' stats, the three percentages lie flat in the aura's own object.
  json.get_to(aura.bonus);
  json.at("attribute").get_to(aura.attribute);
  json.at("rare").get_to(aura.rare);
  json.at("uses").get_to(aura.uses);
}

static void from_json(const Json& json, StoryLine& line) { line = {json.at("chara"), json.value("content", "")}; }

// Leaves comments and story empty, since they are in another file; LoadBattle adds them once the
// table is read.
static void from_json(const Json& json, Boss& boss) {
  json.get_to<Thing>(boss);
  json.get_to(boss.stats);
  json.at("series").get_to(boss.series);
  boss.isEvent = json.value("is_event", false);
  json.at("attribute").get_to(boss.attribute);
  json.at("rapid").get_to(boss.rapid);
  json.at("entire_prob").get_to(boss.entireProb);
  json.at("first_prize").get_to(boss.firstPrize);
  json.at("drops").get_to(boss.drops);
}

static void from_json(const Json& json, GachaOdds& odds) {
  // Values are matched to the struct's fields by position here and in the similar readers below,
  // so the order must follow Rows.h; two swapped fields of the same type would still compile. The
  // file's "percent" lands in `weight`. ValueIn throws on an unknown type name.
  odds = {ValueIn(kGoodTypeNames, json.at("type").get<std::string>()), json.at("rare"), json.at("percent")};
}

static void from_json(const Json& json, Offer& offer) { offer = {json.at("id"), json.at("good"), json.at("price")}; }

static void from_json(const Json& json, Pack& pack) {
  pack = {json.at("product_id"), json.at("name"), json.at("description"), json.at("filename"), json.at("cans")};
}

static void from_json(const Json& json, Gift& gift) { gift = {json.at("good"), json.at("note")}; }

static void from_json(const Json& json, Quest& quest) {
  // A deed that is not in kDeedNames throws, so a misspelt quest stops the load.
  const Deed deed = ValueIn(kDeedNames, json.at("deed").get<std::string>());
  quest = {json.at("id"), json.at("name"), deed, json.at("count"), json.at("reward")};
}

static void from_json(const Json& json, NewsBlock& block) {
  // Either key may be absent and then reads as empty, so a block can hold text, a picture or both.
  block = {json.value("content", ""), json.value("filename", "")};
}

static void from_json(const Json& json, News& news) {
  json.at("id").get_to(news.id);
  json.at("title").get_to(news.title);
  json.at("content").get_to(news.blocks);
}

static void from_json(const Json& json, HelpPage& page) { page = {json.at("title"), json.at("filename")}; }

namespace {

/// FNV-1a, cut down to a positive 32-bit integer, which is how the client stores a version.
int Digest(const std::string& text) {
  uint32_t hash = 2166136261u;
  // The product wraps modulo 2^32, as the hash expects. The cast keeps bytes from 128 up from
  // being sign-extended where char is signed, which would change the digest.
  for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  // The result is 1 to 1,000,000,000 and never 0. An empty text, for instance, leaves the starting
  // value: 2166136261 % 1,000,000,000 + 1 = 166136262.
  return static_cast<int>(hash % 1'000'000'000u) + 1;
}

/// Hands a file's JSON to `read` and returns the file's text.
template <class Reader>
std::string ReadFile(const std::filesystem::path& path, Reader read) {
  // Opening, parsing and `read` all happen inside the try, so a wrong type or a missing key deep
  // in a row is also reported with the path. An empty file fails in the parser.
  try {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot be opened");
    std::string text = (std::ostringstream() << file.rdbuf()).str();
    read(Json::parse(text));
    return text;
  } catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

void LoadField(const std::filesystem::path& tables, Content& content) {
  const std::string species =
      ReadFile(tables / "species.json", [&](const Json& json) { json.get_to(content.species); });
  // The digest covers the file's raw text, so any edit, even of white space, is meant to give a
  // new version without anyone raising a number.
  content.speciesVersion = Digest(species);
  ReadFile(tables / "series.json", [&](const Json& json) { json.get_to(content.serieses); });
  ReadFile(tables / "levels.json", [&](const Json& json) {
    json.at("growth_percent").get_to(content.levelGrowthPercent);
    json.at("ranks").get_to(content.ranks);
  });
  // The version below is taken from this whole file, so changed rarity weights alter it as well as
  // changed materials.
  const std::string materials = ReadFile(tables / "materials.json", [&](const Json& json) {
    json.at("rarity_weights").get_to(content.materialWeights);
    json.at("materials").get_to(content.materials);
  });
  content.materialVersion = Digest(materials);
  ReadFile(tables / "extracts.json", [&](const Json& json) {
    json.at("extracts").get_to(content.extracts);
    json.at("beyond_last").get_to(content.beyondLastExtract);
  });
  ReadFile(tables / "gods.json", [&](const Json& json) {
    json.at("enemy_god_percent").get_to(content.enemyGodPercent);
    json.at("video_festival_percent").get_to(content.videoFestivalPercent);
    json.at("motivations").get_to(content.motivations);
    json.at("gods").get_to(content.gods);
  });
  ReadFile(tables / "comments.json", [&](const Json& json) {
    // All four occasions must be in the file; others in it are ignored.
    for (const char* occasion : {"help", "top", "tap", "splay"}) {
      json.at("god").at(occasion).get_to(content.godComments[occasion]);
    }
    json.at("otohime").get_to(content.otohimeComments);
  });
}

void LoadBattle(const std::filesystem::path& dir, Content& content) {
  ReadFile(dir / "tables/summons.json", [&](const Json& json) { json.get_to(content.summons); });
  ReadFile(dir / "tables/auras.json", [&](const Json& json) { json.get_to(content.auras); });
  // Must come before the stories, which are added to the rows read here.
  ReadFile(dir / "tables/bosses.json", [&](const Json& json) {
    json.at("drop_percent").get_to(content.bossDropPercent);
    json.at("bosses").get_to(content.bosses);
  });
  ReadFile(dir / "stories/bosses.json", [&](const Json& json) {
    for (Boss& boss : content.bosses.rows) {
      // JSON keys are strings, so boss 3 is looked up as "3". A boss without an entry throws; an
      // entry without a boss goes unnoticed.
      const Json& words = json.at(std::to_string(boss.id));
      words.at("description").get_to(boss.description);
      // These are appended, which relies on the Boss reader having left the list empty.
      for (const Json& line : words.at("comments")) boss.comments.push_back(line.at("comment"));
      words.at("story").get_to(boss.story);
    }
  });
}

void LoadEconomy(const std::filesystem::path& tables, Content& content) {
  ReadFile(tables / "items.json", [&](const Json& json) {
    json.at("coin").get_to(content.coin);
    json.at("money").get_to(content.money);
    json.at("tickets").get_to(content.tickets);
    json.at("battle_items").get_to(content.items);
  });
  ReadFile(tables / "gacha.json", [&](const Json& json) {
    json.at("cost").get_to(content.gachaCost);
    json.at("cost10").get_to(content.gachaCost10);
    json.at("odds").get_to(content.gachaOdds);
  });
  ReadFile(tables / "shop.json", [&](const Json& json) {
    json.at("products").get_to(content.products);
    json.at("daily_gods").get_to(content.dailyGods);
    json.at("trades").get_to(content.trades);
    json.at("packs").get_to(content.packs);
  });
  ReadFile(tables / "gifts.json", [&](const Json& json) {
    json.at("present_days").get_to(content.presentDays);
    json.at("welcome").get_to(content.welcomeGifts);
    json.at("roulette").get_to(content.roulette);
    json.at("roulette_note").get_to(content.rouletteNote);
    json.at("share").get_to(content.shareReward);
  });
  ReadFile(tables / "quests.json", [&](const Json& json) {
    // Chains are stored by kind in the order of kQuestKindNames, and within a kind in the order of
    // the file. The file's keys must be spelt exactly as in that table.
    for (const auto& [kind, name] : kQuestKindNames) {
      // Each element is itself an array of quests, the steps of one chain.
      for (const Json& steps : json.at(std::string(name))) {
        content.questChains.push_back({kind, steps.get<std::vector<Quest>>()});
      }
    }
  });
}

}  // namespace

// Returns a complete Content or throws. It does not check that ids in one table exist in another;
// FindContentFaults does that on the finished content.
Content Content::Load(const std::filesystem::path& dir) {
  Content content;
  content.pictureDir = dir / "pictures";
  LoadField(dir / "tables", content);
  LoadBattle(dir, content);
  LoadEconomy(dir / "tables", content);
  ReadFile(dir / "tables/news.json", [&](const Json& json) { json.get_to(content.news); });
  ReadFile(dir / "tables/help.json", [&](const Json& json) { json.get_to(content.helps); });
  return content;
}

}  // namespace urchin::server
