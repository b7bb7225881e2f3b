/*
 * Turns one player's rows into plain structs and back. Every statement is bound to the player's
 * key, and whatever depends on time uses the moment given to the constructor, so one store sees a
 * single day throughout. Additions are mostly upserts that need no earlier row, while the Save
 * methods overwrite whole rows and expect a value that was loaded first. A missing row generally
 * reads as zero or empty; only the player's own row must exist.
 */
#include "server/storage/PlayerStore.h"

#include "server/core/Calendar.h"

namespace urchin::server {
namespace {

// Types are stored by name, so renaming one would cut off the rows already written.
std::string_view NameOf(GoodType type) { return NameIn(kGoodTypeNames, type); }

// Both selects that use this must name the columns in this order: species, count, harvest, rank,
// level.
OwnedUni ReadUni(const Query& row) { return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)}; }

}  // namespace

Profile PlayerStore::LoadProfile() const {
  Query row =
      database.Select("SELECT name, extract, news_read, next_movie_at, paid_defeats FROM players WHERE id = ?", key);
  if (!row.Next()) throw std::logic_error("a player has no row");
  return {row.Text(0), row.Int(1), row.Int(2), row.Int64(3), row.Int(4)};
}

// All five columns are written, so saving an old copy undoes any change made to the row since it
// was loaded.
void PlayerStore::Save(const Profile& profile) {
  database.Run(
      "UPDATE players SET name = ?, extract = ?, news_read = ?, next_movie_at = ?, paid_defeats = ? WHERE id = ?",
      profile.name, profile.extract, profile.newsRead, profile.nextMovieAt, profile.paidDefeats, key);
}

int PlayerStore::Count(GoodType type, int id) const {
  Query row =
      database.Select("SELECT count FROM holdings WHERE player = ? AND type = ? AND id = ?", key, NameOf(type), id);
  return row.Next() ? row.Int(0) : 0;
}

std::map<int, int> PlayerStore::Holdings(GoodType type) const {
  std::map<int, int> counts;
  // TryTake leaves a row behind when a count reaches 0, so those rows have to be filtered out
  // here.
  Query row =
      database.Select("SELECT id, count FROM holdings WHERE player = ? AND type = ? AND count > 0", key, NameOf(type));
  while (row.Next()) counts[row.Int(0)] = row.Int(1);
  return counts;
}

void PlayerStore::Add(const Good& good) {
  // Without this, adding nothing would create a row with count 0.
  if (good.count == 0) return;
  // The sum stops at the cap: 999,999,990 plus 20 is stored as 999,999,999. SQLite adds in 64
  // bits, so the sum cannot overflow before min cuts it.
  database.Run(
      "INSERT INTO holdings VALUES (?1, ?2, ?3, min(?4, ?5)) ON CONFLICT DO UPDATE SET count = min(count + ?4, ?5)",
      key, NameOf(good.type), good.id, good.count, kMaxCount);
}

bool PlayerStore::TryTake(const Good& good) {
  // Having exactly enough is enough. Checking first gives a plain false, where the table's CHECK
  // on a negative count would throw. A price of 0 passes even without a row, and the update then
  // changes nothing.
  if (Count(good.type, good.id) < good.count) return false;
  database.Run("UPDATE holdings SET count = count - ? WHERE player = ? AND type = ? AND id = ?", good.count, key,
               NameOf(good.type), good.id);
  return true;
}

std::vector<OwnedUni> PlayerStore::Unis() const {
  std::vector<OwnedUni> unis;
  Query row =
      database.Select("SELECT species, count, harvest, rank, level FROM unis WHERE player = ? ORDER BY species", key);
  while (row.Next()) unis.push_back(ReadUni(row));
  return unis;
}

std::optional<OwnedUni> PlayerStore::FindUni(int species) const {
  Query row = database.Select("SELECT species, count, harvest, rank, level FROM unis WHERE player = ? AND species = ?",
                              key, species);
  return row.Next() ? std::optional(ReadUni(row)) : std::nullopt;
}

void PlayerStore::AddHarvest(int species, int count) {
  // A first harvest of 5 starts the species with count 5, harvest 5, rank 1 and level 1. Later
  // ones raise count and harvest together and leave rank and level as they are.
  database.Run(
      "INSERT INTO unis VALUES (?1, ?2, ?3, ?3, 1, 1) "
      "ON CONFLICT DO UPDATE SET count = min(count + ?3, ?4), harvest = min(harvest + ?3, ?4)",
      key, species, count, kMaxCount);
}

void PlayerStore::Save(const OwnedUni& uni) {
  database.Run("REPLACE INTO unis VALUES (?, ?, ?, ?, ?, ?)", key, uni.species, uni.count, uni.harvest, uni.rank,
               uni.level);
}

std::vector<OwnedAura> PlayerStore::Auras() const {
  std::vector<OwnedAura> auras;
  Query row = database.Select("SELECT id, kind, rest, wearer FROM auras WHERE player = ? ORDER BY id", key);
  while (row.Next()) auras.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3)});
  return auras;
}

int PlayerStore::AddAura(int kind, int rest) {
  // The wearer is not given, so the column's default of 0 leaves a new aura unworn.
  database.Run("INSERT INTO auras (player, kind, rest) VALUES (?, ?, ?)", key, kind, rest);
  return static_cast<int>(database.LastInsertId());
}

void PlayerStore::TakeOffAura(int species) {
  // The aura stays with the player and keeps the battles it has left.
  database.Run("UPDATE auras SET wearer = 0 WHERE player = ? AND wearer = ?", key, species);
}

void PlayerStore::PutOnAura(int species, int auraId) {
  // The old aura has to come off first; done afterwards, this would take off the new one too, as
  // both would name the same species. An aura has a single wearer column, so the update below also
  // takes it from whoever wore it.
  TakeOffAura(species);
  database.Run("UPDATE auras SET wearer = ? WHERE player = ? AND id = ?", species, key, auraId);
}

void PlayerStore::WearOutAura(int species) {
  // An aura with 1 battle left drops to 0 here and is deleted by the next statement. A species
  // that wears nothing matches no row.
  database.Run("UPDATE auras SET rest = rest - 1 WHERE player = ? AND wearer = ?", key, species);
  database.Run("DELETE FROM auras WHERE player = ? AND rest <= 0", key);
}

Party PlayerStore::LoadParty(int num) const {
  Query row = database.Select(
      "SELECT uni1, uni2, uni3, uni4, uni5, item1, item2, summon1, summon2 FROM parties "
      "WHERE player = ? AND num = ?",
      key, num);
  // A party that was never saved reads as all slots empty.
  if (!row.Next()) return {};
  return {
      {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)}, {row.Int(5), row.Int(6)}, {row.Int(7), row.Int(8)}};
}

void PlayerStore::Save(int num, const Party& party) {
  // The names follow the order in which Party declares its fields, and the values below follow the
  // column order of the table. Changing either order means changing this and LoadParty.
  const auto& [unis, items, summons] = party;
  database.Run("REPLACE INTO parties VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", key, num, unis[0], unis[1], unis[2],
               unis[3], unis[4], items[0], items[1], summons[0], summons[1]);
}

std::optional<Battle> PlayerStore::LastBattle() const {
  Query row = database.Select("SELECT boss, party, state, reply FROM battles WHERE player = ?", key);
  if (!row.Next()) return std::nullopt;
  // The state is stored as its number, so the values in BattleState must not change while old rows
  // exist.
  return Battle{row.Int(0), row.Int(1), static_cast<BattleState>(row.Int(2)), row.Text(3)};
}

void PlayerStore::Save(const Battle& battle) {
  // The player alone is the table's key, so a new battle takes the place of the last one.
  database.Run("REPLACE INTO battles VALUES (?, ?, ?, ?, ?)", key, battle.boss, battle.party,
               static_cast<int>(battle.state), battle.reply);
}

std::set<int> PlayerStore::DefeatedBosses() const {
  std::set<int> bosses;
  Query row = database.Select("SELECT boss FROM defeats WHERE player = ?", key);
  while (row.Next()) bosses.insert(row.Int(0));
  return bosses;
}

// Beating the same boss again changes nothing, so there is one row per boss.
void PlayerStore::AddDefeat(int boss) { database.Run("INSERT OR IGNORE INTO defeats VALUES (?, ?)", key, boss); }

std::map<Deed, Tally> PlayerStore::Tallies() const {
  std::map<Deed, Tally> tallies;
  // A new day needs no reset: on_day counts only if the row was last written today, and reads as 0
  // otherwise.
  Query row =
      database.Select("SELECT deed, total, iif(day = ?, on_day, 0) FROM deeds WHERE player = ?", DayOf(now), key);
  while (row.Next()) tallies[ValueIn(kDeedNames, row.Text(0))] = {row.Int(1), row.Int(2)};
  return tallies;
}

// A deed never recorded has no entry, and the lookup then makes one with zeros in the temporary
// map.
int PlayerStore::DoneToday(Deed deed) const { return Tallies()[deed].today; }

void PlayerStore::Record(Deed deed, int times) {
  if (times == 0) return;
  // With total 10 and on_day 4 from yesterday, recording 2 gives total 12 and on_day 2; with 4
  // from today it gives 6. The right-hand sides all read the old row, so setting day in the same
  // statement does not disturb the comparison.
  database.Run(
      "INSERT INTO deeds VALUES (?1, ?2, ?3, ?4, ?3) ON CONFLICT DO UPDATE "
      "SET total = min(total + ?3, ?5), on_day = min(iif(day = ?4, on_day, 0) + ?3, ?5), day = ?4",
      key, NameIn(kDeedNames, deed), times, DayOf(now), kMaxCount);
}

std::map<int, int64_t> PlayerStore::Claims() const {
  std::map<int, int64_t> days;
  Query row = database.Select("SELECT quest, day FROM claims WHERE player = ?", key);
  while (row.Next()) days[row.Int(0)] = row.Int64(1);
  return days;
}

// Replacing the row keeps only the latest day, which is what lets a daily quest be claimed again.
void PlayerStore::AddClaim(int quest) { database.Run("REPLACE INTO claims VALUES (?, ?, ?)", key, quest, DayOf(now)); }

std::vector<Present> PlayerStore::Presents() const {
  std::vector<Present> presents;
  // A present whose expiry equals now is already gone. PresentCount uses the same test and
  // AddPresent deletes by its exact opposite, so the three have to change together. Ids only rise,
  // so the highest is the newest.
  Query row = database.Select(
      "SELECT id, type, good, count, note, expires_at FROM presents "
      "WHERE player = ? AND expires_at > ? ORDER BY id DESC",
      key, now);
  while (row.Next()) {
    const Good good{ValueIn(kGoodTypeNames, row.Text(1)), row.Int(2), row.Int(3)};
    presents.push_back({row.Int(0), good, row.Text(4), row.Int64(5)});
  }
  return presents;
}

int PlayerStore::PresentCount() const {
  return static_cast<int>(
      database.Number("SELECT count(*) FROM presents WHERE player = ? AND expires_at > ?", key, now));
}

void PlayerStore::AddPresent(const Good& good, std::string_view note, int64_t expiresAt) {
  // Sweeping here keeps a box that is never opened from growing for ever.
  database.Run("DELETE FROM presents WHERE player = ? AND expires_at <= ?", key, now);
  database.Run("INSERT INTO presents (player, type, good, count, note, expires_at) VALUES (?, ?, ?, ?, ?, ?)", key,
               NameOf(good.type), good.id, good.count, note, expiresAt);
}

// The player is part of the condition, so the id of someone else's present deletes nothing.
void PlayerStore::RemovePresent(int id) { database.Run("DELETE FROM presents WHERE player = ? AND id = ?", key, id); }

}  // namespace urchin::server
