/*
 * Looks for mistakes in content that has already loaded, and returns them as lines of text instead
 * of stopping at the first. FindContentFaults runs a Checker, whose steps test the tables against
 * each other and add to one shared list. FindDroppedIds compares ids that players hold with what
 * the content still has, and FindMissingPictures compares the file names in the rows with the
 * disk. An empty list means that nothing was found.
 */
#include "server/content/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace urchin::server {
namespace {

// Sizes that the client's screens are built for.
constexpr size_t kRouletteSlots = 8;
// The most kinds of material that one evolution recipe may name.
constexpr size_t kMaxEvolutionMaterials = 3;
// Valid attributes are 0 to 4.
constexpr int kAttributes = 5;

// Meant for one run: it keeps a reference to the content, which must outlive it, and Run gives its
// list away.
class Checker {
 public:
  explicit Checker(const Content& _content) : content(_content) {}

  // The steps do not depend on each other, and their order is the order of the messages.
  std::vector<std::string> Run() {
    CheckSpecies();
    CheckTraining();
    CheckField();
    CheckBosses();
    CheckGacha();
    CheckShop();
    CheckQuests();
    // The list is a member, so without the move it would be copied.
    return std::move(faults);
  }

 private:
  // Gives lines such as "species 7: repeats an id".
  void Expect(bool holds, std::string_view table, int id, std::string_view fault) {
    if (!holds) faults.push_back(fmt::format("{} {}: {}", table, id, fault));
  }

  void Expect(bool holds, std::string_view fault) {
    if (!holds) faults.emplace_back(fault);
  }

  // A count of zero or less is reported with the same words as an unknown id.
  void ExpectGood(const Good& good, std::string_view table, int id) {
    Expect(content.FindThing(good) && good.count > 0, table, id, "names a good that does not exist");
  }

  // The checks common to all tables. Those for a field that some rows lack sit behind if
  // constexpr, so a row type without it still compiles and skips them.
  template <class Row>
  void ExpectRows(const Table<Row>& rows, std::string_view table) {
    if (rows.size() == 0) faults.push_back(fmt::format("there is no {}", table));
    for (const Row& row : rows) {
      // Two rows with one id show up because Find can lead to just one of them; the other is
      // reported.
      Expect(rows.Find(row.id) == &row, table, row.id, "repeats an id");
      if constexpr (std::is_base_of_v<Thing, Row>) {
        Expect(!row.name.empty() && !row.description.empty(), table, row.id, "lacks its name or description");
        // PictureFile appends the name to the directory as plain text, so without the slash the
        // two would run together.
        Expect(row.filename.starts_with('/'), table, row.id, "has a picture name without the leading slash");
      }
      if constexpr (requires { row.attribute; }) {
        Expect(row.attribute >= 0 && row.attribute < kAttributes, table, row.id, "has no such attribute");
      }
      if constexpr (requires { row.comments; }) Expect(!row.comments.empty(), table, row.id, "has nothing to say");
      if constexpr (std::is_same_v<Row, Offer>) {
        ExpectGood(row.good, table, row.id);
        Expect(row.price > 0, table, row.id, "has no price");
      }
    }
  }

  void CheckSpecies() {
    ExpectRows(content.species, "species");
    for (const Species& row : content.species) {
      Expect(content.serieses.Find(row.series), "species", row.id, "belongs to no series");
      Expect(content.extracts.Find(row.extract), "species", row.id, "needs an extract that does not exist");
      // Types 0 to 2 become rarities 1 to 3 in SpeciesRecord.
      Expect(row.type >= 0 && row.type <= 2 && row.rapid > 0 && row.reward > 0, "species", row.id, "has bad figures");
      // Hours cannot wrap past midnight: 22 to 2 is a fault, 22 to 24 is not.
      Expect(row.startHour >= 0 && row.startHour < row.endHour && row.endHour <= 24, "species", row.id, "has no hours");
      // Pointing backwards only rules out two species that wait for each other.
      Expect(row.necessary == 0 || (row.necessary < row.id && content.species.Find(row.necessary)), "species", row.id,
             "must follow an earlier species");
      // Without a god, which is 0, the probability is not looked at.
      Expect(row.god == 0 || (content.gods.Find(row.god) && row.probability > 0), "species", row.id, "has no god");
    }
    // For each hour of the day some species must need no more than the first extract, no god and
    // no earlier species. One with hours 0 to 6 covers hours 0 to 5.
    for (int hour = 0; hour < 24; ++hour) {
      const auto growsUnaided = [hour](const Species& row) {
        return row.extract == 1 && row.god == 0 && row.necessary == 0 && row.startHour <= hour && hour < row.endHour;
      };
      Expect(std::ranges::any_of(content.species, growsUnaided), "hour", hour, "has nothing to spawn");
    }
  }

  void CheckTraining() {
    // RankOf indexes this list and HarvestTable walks it up to kMaxRank, so a missing rank would
    // throw there.
    Expect(content.ranks.size() == kMaxRank, "the level table must have three ranks");
    for (const Rank& rank : content.ranks) {
      // HarvestsToLevelUp uses 0 to mean a rank's last level, so a 0 in the table would be
      // mistaken for that.
      Expect(std::ranges::all_of(rank.harvests, [](int need) { return need > 0; }), "a level needs no harvest");
    }
    ExpectRows(content.serieses, "series");
    for (const Series& series : content.serieses) {
      Expect(std::ranges::count(content.species, series.id, &Species::series) == kSpeciesPerSeries, "series", series.id,
             "must have three species");
      Expect(content.StoryBoss(series.id), "series", series.id, "has no boss");
      // One recipe for each step between ranks: from 1 to 2 and from 2 to 3.
      Expect(series.evolutions.size() == kMaxRank - 1, "series", series.id, "must have two evolutions");
      for (const auto& recipe : series.evolutions) {
        Expect(recipe.size() <= kMaxEvolutionMaterials, "series", series.id, "needs too many kinds of material");
        for (const Good& good : recipe) ExpectGood(good, "series", series.id);
      }
    }
  }

  void CheckField() {
    ExpectRows(content.materials, "material");
    // The weights are by rarity from 1, so three weights call for materials of rarities 1, 2 and
    // 3.
    for (int rare = 1; rare <= std::ssize(content.materialWeights); ++rare) {
      Expect(std::ranges::count(content.materials, rare, &Material::rare) > 0, "rarity", rare, "has no material");
    }
    ExpectRows(content.extracts, "extract");
    int grade = 0;
    for (const Extract& extract : content.extracts) {
      // Grades must read 1, 2, 3 and so on in table order. After a gap the count stays behind, so
      // 1, 2, 4, 5 reports both 4 and 5.
      Expect(extract.id == ++grade, "extract", extract.id, "leaves a gap");
    }
    ExpectRows(content.gods, "god");
    Expect(content.gods.Find(kFestivalGod), "there is no festival");
    for (const God& god : content.gods) {
      Expect(god.weight > 0, "god", god.id, "can never be won");
      // The festival god is exempt, as it need not bring a species of its own.
      Expect(god.id == kFestivalGod || std::ranges::count(content.species, god.id, &Species::god) > 0, "god", god.id,
             "brings no species, so cannot be called");
    }
    Expect(!content.motivations.empty(), "the god has no motivation");
    for (const auto& [occasion, lines] : content.godComments) Expect(!lines.empty(), "a list of god comments is empty");
    Expect(!content.otohimeComments.empty(), "the princess has nothing to say");
  }

  void CheckBosses() {
    ExpectRows(content.bosses, "boss");
    for (const Boss& boss : content.bosses) {
      // A boss needs a story boss in the series just below its own, for example series 3 needs one
      // in series 2. The first series, -1, has nothing below it and is exempt.
      Expect(boss.series == kFirstBossSeries || content.StoryBoss(boss.series - 1), "boss", boss.id, "can never open");
      // StoryBoss returns the first match, so a second story boss in a series is caught here.
      // Event bosses may share a series.
      Expect(boss.isEvent || content.StoryBoss(boss.series) == &boss, "boss", boss.id, "shares its series");
      Expect(boss.stats.hp > 0 && boss.rapid > 0 && !boss.drops.empty(), "boss", boss.id, "has bad figures");
      ExpectGood(boss.firstPrize, "boss", boss.id);
      for (const Good& good : boss.drops) ExpectGood(good, "boss", boss.id);
      // The last boss is the story boss with none in the next series. An event boss never counts
      // as last, so its story must not open with "ending".
      const bool isLast = !boss.isEvent && !content.StoryBoss(boss.series + 1);
      // The empty test comes first because front() needs a scene to look at.
      Expect(!boss.story.empty() && isLast == (boss.story.front().chara == "ending"), "boss", boss.id,
             "must have a story, which is the ending for the last boss alone");
    }
  }

  void CheckGacha() {
    ExpectRows(content.summons, "summon");
    ExpectRows(content.auras, "aura");
    int percent = 0;
    size_t drawable = 0;
    for (const GachaOdds& odds : content.gachaOdds) {
      // The pool is built by the content's own GachaPool. It is empty when no row has the rarity
      // or when the type is neither summon nor aura.
      const size_t pool = content.GachaPool(odds).size();
      Expect(pool > 0 && odds.weight > 0, "gacha rarity", odds.rare, "draws nothing");
      percent += odds.weight;
      drawable += pool;
    }
    Expect(percent == 100, "the gacha's odds do not add up to 100");
    // Compares totals: a summon or aura whose rarity is in no line leaves the sum short, and a
    // line given twice makes it too high.
    Expect(drawable == content.summons.size() + content.auras.size(), "the gacha's odds do not cover its line-up");
  }

  void CheckShop() {
    ExpectRows(content.items, "item");
    ExpectRows(content.tickets, "ticket");
    Expect(content.tickets.Find(kNoteTicket) && content.tickets.Find(kMamushiTicket), "a ticket is missing");
    ExpectRows(content.products, "product");
    ExpectRows(content.dailyGods, "daily god");
    ExpectRows(content.trades, "trade");
    for (const Offer& offer : content.products) {
      // The reply to a purchase carries no balance, so the player would not see it arrive.
      Expect(!IsCurrency(offer.good.type), "product", offer.id, "sells a currency");
      // BuyProduct looks at the daily gods first, so a product with the same id would be answered
      // with a god or refused, and could never be bought.
      Expect(!content.dailyGods.Find(offer.id), "product", offer.id, "shares its id with a daily god");
    }
    Expect(content.roulette.size() == kRouletteSlots, "the roulette must have eight prizes");
    // The number in the message is the slot counted from 0, like the client's "num".
    for (int slot = 0; const Good& good : content.roulette) ExpectGood(good, "roulette slot", slot++);
    for (int index = 0; const Gift& gift : content.welcomeGifts) ExpectGood(gift.good, "welcome gift", index++);
    ExpectGood(content.shareReward, "share reward", 0);
    ExpectRows(content.news, "news");
  }

  void CheckQuests() {
    // One set for all chains, because a claim is stored by quest id without its kind.
    std::set<int> ids;
    for (const QuestChain& chain : content.questChains) {
      for (const Quest& quest : chain.steps) {
        // insert reports false in second when the id is already there.
        Expect(ids.insert(quest.id).second, "quest", quest.id, "repeats an id");
        Expect(quest.count > 0, "quest", quest.id, "asks for nothing");
        Expect(chain.kind != QuestKind::Daily || IsCounted(quest.deed), "quest", quest.id, "cannot be a daily one");
        ExpectGood(quest.reward, "quest", quest.id);
      }
    }
  }

  const Content& content;
  std::vector<std::string> faults;
};

// Collects every picture name the content refers to. Being a set, it lists a picture shared by
// several rows once, and the missing ones come out sorted.
std::set<std::string> PictureNames(const Content& content) {
  std::set<std::string> names = {content.coin.filename, content.money.filename, content.beyondLastExtract.filename};
  // Takes any number of tables whose rows have a filename and runs through them one after the
  // other.
  const auto addAll = [&](const auto&... tables) {
    (std::ranges::for_each(tables, [&](const auto& row) { names.insert(row.filename); }), ...);
  };
  addAll(content.materials, content.extracts, content.gods, content.bosses, content.summons, content.auras,
         content.items, content.tickets, content.packs, content.helps);
  for (const News& news : content.news) addAll(news.blocks);
  names.erase("");  // A block of text alone.
  for (const Species& species : content.species) {
    // A species holds just the stem of its name, so "/a" stands for four files, from "/a.png" to
    // "/a_c.png".
    for (const char* ending : {".png", "_a.png", "_b.png", "_c.png"}) names.insert(species.filename + ending);
  }
  // Cuts at the first dot, so "/x.png" adds "/x_gacha.png". A name without a dot is used whole.
  for (const Aura& aura : content.auras) names.insert(aura.filename.substr(0, aura.filename.find('.')) + "_gacha.png");
  for (const Extract& extract : content.extracts) names.insert({extract.button, extract.pushedButton});
  return names;
}

// The kinds named here are not goods and have their own lookup; quests sit inside chains, so they
// are searched step by step. Any other kind is taken as the name of a good type.
bool HasId(const Content& content, const HeldId& held) {
  if (held.kind == "species") return content.species.Find(held.id);
  if (held.kind == "extract") return content.extracts.Find(held.id);
  if (held.kind == "boss") return content.bosses.Find(held.id);
  if (held.kind == "quest") {
    return std::ranges::any_of(content.questChains, [&](const QuestChain& chain) {
      return std::ranges::any_of(chain.steps, [&](const Quest& quest) { return quest.id == held.id; });
    });
  }
  return content.FindThing({ValueIn(kGoodTypeNames, held.kind), held.id});
}

}  // namespace

std::vector<std::string> FindDroppedIds(const Content& content, const std::vector<HeldId>& held) {
  std::vector<std::string> dropped;
  for (const HeldId& id : held) {
    if (!HasId(content, id)) {
      // Gives lines such as "item 7 (1 player)" or "item 7 (3 players)".
      dropped.push_back(fmt::format("{} {} ({} player{})", id.kind, id.id, id.players, id.players == 1 ? "" : "s"));
    }
  }
  return dropped;
}

std::vector<std::string> FindContentFaults(const Content& content) { return Checker(content).Run(); }

std::vector<std::string> FindMissingPictures(const Content& content) {
  std::vector<std::string> missing;
  for (const std::string& name : PictureNames(content)) {
    // A directory with that name counts as missing too.
    if (!std::filesystem::is_regular_file(content.PictureFile(name))) missing.push_back(name);
  }
  return missing;
}

}  // namespace urchin::server
