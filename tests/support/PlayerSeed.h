#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace urchin::server {
struct Content;
class PlayerStore;
}  // namespace urchin::server

namespace urchin::test {

/// Describes a player, then writes that player straight into the server's database. The steps apply in call order.
///
/// Left alone, the player is called "げみん", has nothing, not even the welcome presents, and has already seen the
/// day's start-up dialogs. Ids are those of content/tables; an urchin's and a summon's record id is that id too.
class PlayerSeed {
 public:
  PlayerSeed& WithName(std::string _name);
  PlayerSeed& WithCoin(int count);   ///< えん
  PlayerSeed& WithMoney(int count);  ///< うに缶
  /// The server refuses to save a harvest of a species above the player's grade.
  PlayerSeed& WithExtract(int grade);

  /// `harvest` is what is left over towards the next level; the number owned is that, or 1 if that is 0.
  PlayerSeed& WithUni(int id, int rank = 1, int level = 1, int harvest = 0);
  /// `wearer` is a species, or 0. In a fresh database, auras get the record ids 1, 2, 3 in the order they are added.
  PlayerSeed& WithAura(int id, int wearer = 0);
  PlayerSeed& WithSummon(int id);
  PlayerSeed& WithItem(int id, int count = 1);
  PlayerSeed& WithMaterial(int id, int count = 1);
  PlayerSeed& WithGods(int id, int count = 1);  ///< 0 is the festival.
  PlayerSeed& WithTickets(int count);           ///< Viper tonics.
  PlayerSeed& WithNotes(int count);
  /// Presents of 100 えん, 200 えん and so on, listed in that order.
  PlayerSeed& WithPresents(int count);
  /// Party `num`, from 1. Throws at Create unless earlier steps gave the player everything in it.
  PlayerSeed& WithDeck(int num, const std::vector<int>& unis, const std::vector<int>& items = {},
                       const std::vector<int>& summons = {});

  /// The story bosses up to that series (the first is -1) are beaten. So that they and the next one are on the list,
  /// the player also gets one of each missing species up to the next series.
  PlayerSeed& WithBossesBeaten(int upToSeries);
  /// Counts towards quests; `deed` is a name used in content/tables/quests.json, such as "harvest" or "boss_win".
  PlayerSeed& WithDeeds(const std::string& deed, int times);
  /// The god has been paid for twelve hours. Without that, the server refuses his report of enemies beaten.
  PlayerSeed& WithGodEntrusted();

  /// Every species at every sort of rank and level, all auras, summons, items, materials and gods, plenty of both
  /// currencies, grade 7 of 8, a strong party 1, three presents, and only the last boss and the event bosses left.
  PlayerSeed& WithEverything();

  PlayerSeed& WithLoginBonus();  ///< The roulette and the gacha line-up show at the home screen's start.
  PlayerSeed& WithNews();
  PlayerSeed& WithEventBoss();  ///< Its cut-in shows; beats the bosses that stand before it.
  PlayerSeed& WithStartupDialogs() { return WithLoginBonus().WithNews().WithEventBoss(); }

  /// Returns the "user_id". `now` is on the server's clock. A server may or may not be running on `dataDir`.
  std::string Create(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir, int64_t now) const;

 private:
  using Step = std::function<void(const server::Content&, server::PlayerStore&)>;

  PlayerSeed& Then(Step step);

  std::string name = "げみん";
  std::vector<Step> steps;
  bool showsLoginBonus = false;
  bool showsNews = false;
  bool showsEventBoss = false;
};

inline PlayerSeed Player() { return {}; }

}  // namespace urchin::test
