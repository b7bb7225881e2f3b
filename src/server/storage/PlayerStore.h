#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "server/content/Deed.h"
#include "server/content/Good.h"
#include "server/storage/Accounts.h"

namespace urchin::server {

/// Every count stops here, well inside the 32 bits that the client reads it into.
inline constexpr int kMaxCount = 999'999'999;
inline constexpr int kPartyCount = 3;

struct Profile {
  std::string name;
  int extract = 1;
  int newsRead = 0;  ///< The id of the newest news that has been shown.
  int64_t nextMovieAt = 0;
  int paidDefeats = 0;  ///< How many more enemies the entrusted god can have beaten in the time paid for.
};

/// A player has at most one urchin of a species, so the species is its id too.
struct OwnedUni {
  int species = 0;
  int count = 0;    ///< Harvested in all.
  int harvest = 0;  ///< Harvested and not yet spent on levels.
  int rank = 1;
  int level = 1;
};

struct OwnedAura {
  int id = 0;
  int kind = 0;
  int rest = 0;    ///< Battles left.
  int wearer = 0;  ///< A species, or 0.
};

/// 0 is an empty slot.
struct Party {
  bool HasUni() const { return unis != decltype(unis){}; }

  std::array<int, 5> unis{};
  std::array<int, 2> items{};
  std::array<int, 2> summons{};
};

enum class BattleState { Running = 0, Won = 1, Lost = 2 };

/// The player's latest battle.
struct Battle {
  int boss = 0;
  int party = 0;
  BattleState state = BattleState::Running;
  std::string reply;  ///< What its report was answered with, for when the report is sent again.
};

struct Tally {
  int total = 0;
  int today = 0;
};

struct Present {
  int id = 0;
  Good good;
  std::string note;
  int64_t expiresAt = 0;
};

/// Reads and writes one player's rows as of one moment, and no one else's. It knows no rule of the game.
class PlayerStore {
 public:
  PlayerStore(Database& _database, PlayerKey _key, int64_t _now) : database(_database), key(_key), now(_now) {}

  PlayerKey Key() const { return key; }
  int64_t Now() const { return now; }

  Profile LoadProfile() const;
  void Save(const Profile& profile);

  int Count(GoodType type, int id = 0) const;
  /// The counts above zero, by id.
  std::map<int, int> Holdings(GoodType type) const;
  void Add(const Good& good);
  /// False, with nothing taken, when the player has too few.
  [[nodiscard]] bool TryTake(const Good& good);

  std::vector<OwnedUni> Unis() const;
  std::optional<OwnedUni> FindUni(int species) const;
  void AddHarvest(int species, int count);
  void Save(const OwnedUni& uni);

  std::vector<OwnedAura> Auras() const;
  /// Returns the new aura's id.
  int AddAura(int kind, int rest);
  void TakeOffAura(int species);
  /// Replaces what the species wears, and takes the aura from whoever wore it.
  void PutOnAura(int species, int auraId);
  /// Counts one battle against the aura that a species wears; at none left the aura is gone.
  void WearOutAura(int species);

  Party LoadParty(int num) const;
  void Save(int num, const Party& party);

  std::optional<Battle> LastBattle() const;
  void Save(const Battle& battle);
  std::set<int> DefeatedBosses() const;
  void AddDefeat(int boss);

  std::map<Deed, Tally> Tallies() const;
  int DoneToday(Deed deed) const;
  void Record(Deed deed, int times = 1);

  /// For each quest whose reward has been taken, the day it last was.
  std::map<int, int64_t> Claims() const;
  void AddClaim(int quest);

  /// Those that have not expired, newest first.
  std::vector<Present> Presents() const;
  int PresentCount() const;
  void AddPresent(const Good& good, std::string_view note, int64_t expiresAt);
  void RemovePresent(int id);

 private:
  Database& database;
  PlayerKey key;
  int64_t now;
};

}  // namespace urchin::server
