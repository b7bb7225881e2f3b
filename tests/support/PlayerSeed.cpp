/*
 * Collects steps that describe a player and runs them only in Create, inside one transaction on
 * the server's database. Nearly every With method just appends a step, so a wrong id or a missing
 * possession shows up at Create and not at the call. Steps see what earlier ones saved, which
 * makes their order matter. Create registers the account first, and after the steps it marks as
 * seen the start-up dialogs that were not asked for.
 */
#include "support/PlayerSeed.h"

#include <algorithm>

#include "server/rules/Parties.h"
#include "server/rules/Rewards.h"
#include "server/storage/Transaction.h"

namespace urchin::test {
namespace {

using namespace server;

auto Granting(Good good) {
  return [good](const Content& content, PlayerStore& player) {
    content.ThingOf(good);  // Throws for an id that the tables lack.
    Grant(content, player, good);
  };
}

// Loads and saves the whole profile, so the other fields keep what earlier steps gave them.
void EditProfile(PlayerStore& player, int Profile::*field, int value) {
  Profile profile = player.LoadProfile();
  profile.*field = value;
  player.Save(profile);
}

template <size_t N>
std::array<int, N> Slots(const std::vector<int>& ids) {
  // Unused slots stay 0: a single item 3 becomes {3, 0}. More ids than slots make at() throw.
  std::array<int, N> slots{};
  for (size_t i = 0; i < ids.size(); ++i) slots.at(i) = ids[i];
  return slots;
}

void BeatBosses(const Content& content, PlayerStore& player, int upToSeries) {
  for (const Boss& boss : content.bosses) {
    if (!boss.isEvent && boss.series <= upToSeries) player.AddDefeat(boss.id);
  }
  for (const Species& species : content.species) {
    // Species that the player already has are skipped, since saving would overwrite their rank and
    // level. Up to series 14, this hands out species up to series 15.
    if (species.series <= upToSeries + 1 && !player.FindUni(species.id)) player.Save(OwnedUni{species.id, 1});
  }
}

void GrantOneOfEverything(const Content& content, PlayerStore& player) {
  for (const Species& row : content.species) {
    // Rank and level cycle with the id, starting from 1, and the level stays within what that rank
    // allows.
    const int rank = (row.id - 1) % kMaxRank + 1;
    const int level = (row.id - 1) % content.RankOf(rank).MaxLevel() + 1;
    // Species 45 gets 2000 - 1800 = 200 owned and 315 % 60 = 15 towards the next level.
    player.Save(OwnedUni{row.id, 2000 - 40 * row.id, row.id * 7 % 60, rank, level});
  }
  for (const Aura& row : content.auras) Grant(content, player, {GoodType::Aura, row.id});
  for (const Summon& row : content.summons) Grant(content, player, {GoodType::Summon, row.id});
  for (const Thing& row : content.items) Grant(content, player, {GoodType::Item, row.id, 9});
  for (const Material& row : content.materials) Grant(content, player, {GoodType::Material, row.id, 20});
  for (const God& row : content.gods) Grant(content, player, {GoodType::Gods, row.id, 3});
}

}  // namespace

PlayerSeed& PlayerSeed::Then(Step step) {
  steps.push_back(std::move(step));
  return *this;
}

PlayerSeed& PlayerSeed::WithName(std::string _name) {
  name = std::move(_name);
  return *this;
}

PlayerSeed& PlayerSeed::WithCoin(int count) { return Then(Granting(Coin(count))); }
PlayerSeed& PlayerSeed::WithMoney(int count) { return Then(Granting(Money(count))); }
PlayerSeed& PlayerSeed::WithSummon(int id) { return Then(Granting({GoodType::Summon, id})); }
PlayerSeed& PlayerSeed::WithItem(int id, int count) { return Then(Granting({GoodType::Item, id, count})); }
PlayerSeed& PlayerSeed::WithMaterial(int id, int count) { return Then(Granting({GoodType::Material, id, count})); }
PlayerSeed& PlayerSeed::WithGods(int id, int count) { return Then(Granting({GoodType::Gods, id, count})); }
PlayerSeed& PlayerSeed::WithTickets(int count) { return Then(Granting({GoodType::Ticket, kMamushiTicket, count})); }
PlayerSeed& PlayerSeed::WithNotes(int count) { return Then(Granting({GoodType::Ticket, kNoteTicket, count})); }

PlayerSeed& PlayerSeed::WithExtract(int grade) {
  return Then([=](const Content& content, PlayerStore& player) {
    EditProfile(player, &Profile::extract, content.extracts.At(grade).id);
  });
}

PlayerSeed& PlayerSeed::WithUni(int id, int rank, int level, int harvest) {
  return Then([=](const Content& content, PlayerStore& player) {
    // Checked here because the highest level depends on the rank's table, which is loaded only at
    // Create.
    if (level < 1 || level > content.RankOf(rank).MaxLevel()) throw std::out_of_range("no such level");
    player.Save(OwnedUni{content.species.At(id).id, std::max(harvest, 1), harvest, rank, level});
  });
}

PlayerSeed& PlayerSeed::WithAura(int id, int wearer) {
  return Then([=](const Content& content, PlayerStore& player) {
    // AddAura returns the record's id, which is what the wearer is tied to, not the aura's id in
    // the tables.
    const int auraId = player.AddAura(id, content.auras.At(id).uses);
    if (wearer != 0) player.PutOnAura(wearer, auraId);
  });
}

PlayerSeed& PlayerSeed::WithPresents(int count) {
  return Then([=](const Content& content, PlayerStore& player) {
    // Sent from the largest down: for 3, the coins are 300, 200, 100. The last one sent is listed
    // first.
    for (int i = count; i > 0; --i) SendPresent(content, player, {Coin(100 * i), "神からのおこづかいだ。"});
  });
}

PlayerSeed& PlayerSeed::WithDeck(int num, const std::vector<int>& unis, const std::vector<int>& items,
                                 const std::vector<int>& summons) {
  // Built at the call, so too many ids throw here and not at Create.
  const Party party{Slots<5>(unis), Slots<2>(items), Slots<2>(summons)};
  return Then([=](const Content&, PlayerStore& player) {
    if (!CanField(player, party)) throw std::invalid_argument("the player does not have everything in the party");
    player.Save(num, party);
  });
}

PlayerSeed& PlayerSeed::WithBossesBeaten(int upToSeries) {
  return Then([=](const Content& content, PlayerStore& player) { BeatBosses(content, player, upToSeries); });
}

PlayerSeed& PlayerSeed::WithDeeds(const std::string& deed, int times) {
  return Then([=](const Content&, PlayerStore& player) { player.Record(ValueIn(kDeedNames, deed), times); });
}

PlayerSeed& PlayerSeed::WithGodEntrusted() {
  return Then([](const Content&, PlayerStore& player) { EditProfile(player, &Profile::paidDefeats, 120); });
}

PlayerSeed& PlayerSeed::WithEverything() {
  // Possessions come first, because the deck at the end is refused unless the player has
  // everything in it.
  Then(GrantOneOfEverything).WithCoin(5'000'000).WithMoney(500).WithTickets(5).WithNotes(12).WithPresents(3);
  WithExtract(7).WithBossesBeaten(14).WithDeeds("harvest", 12'000).WithDeeds("boss_win", 16);
  return WithAura(3, 45).WithAura(6, 42).WithDeck(1, {45, 42, 39, 36, 33}, {1, 3}, {2, 8});
}

PlayerSeed& PlayerSeed::WithLoginBonus() {
  showsLoginBonus = true;
  return *this;
}

PlayerSeed& PlayerSeed::WithNews() {
  showsNews = true;
  return *this;
}

PlayerSeed& PlayerSeed::WithEventBoss() {
  showsEventBoss = true;
  return Then([](const Content& content, PlayerStore& player) {
    // If the first event boss is of series 5, the story bosses up to 4 are beaten, and BeatBosses
    // adds the species up to 5.
    BeatBosses(content, player, std::ranges::find(content.bosses, true, &Boss::isEvent)->series - 1);
  });
}

std::string PlayerSeed::Create(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
                               int64_t now) const {
  const Content content = Content::Load(contentDir);
  Database database(dataDir, /*durable=*/false);
  // A step that throws leaves before Commit, so the account and its possessions are written
  // together or not at all.
  Transaction transaction(database);
  const auto [key, userId] = Accounts(database).Register(name);
  PlayerStore player(database, key, now);
  for (const Step& step : steps) step(content, player);
  // The flags work in reverse: a dialog is kept away by recording that the player has been through
  // it. The news needs at least one row in the tables, whose first id counts as read.
  if (!showsLoginBonus) player.Record(Deed::Roulette);
  if (!showsNews) EditProfile(player, &Profile::newsRead, content.news.rows.front().id);
  if (!showsEventBoss) player.Record(Deed::EventNotice);
  transaction.Commit();
  return userId;
}

}  // namespace urchin::test
