#pragma once

#include <filesystem>
#include <map>

#include "server/content/Rows.h"
#include "server/content/Table.h"

namespace urchin::server {

inline constexpr int kMaxRank = 3;
inline constexpr int kSpeciesPerSeries = 3;
inline constexpr int kFirstBossSeries = -1;

/// Everything under content/, read once at start-up and never changed.
struct Content {
  /// Throws, naming the file, when one is missing or malformed. ContentCheck.h looks at what the rows say.
  static Content Load(const std::filesystem::path& dir);

  /// The name, description and picture of a good; null when the content has no such good.
  const Thing* FindThing(const Good& good) const;
  const Thing& ThingOf(const Good& good) const;
  /// "こんぶ×3", or the bare name for a single one.
  std::string Label(const Good& good) const;

  const Rank& RankOf(int rank) const { return ranks.at(static_cast<size_t>(rank - 1)); }
  Stats StatsOf(const Species& kind, int rank, int level) const;
  /// 0 at a rank's last level.
  int HarvestsToLevelUp(int rank, int level) const;

  /// The one boss of a series that is not an event boss, or null.
  const Boss* StoryBoss(int bossSeries) const;
  /// The ids that one line of the gacha's odds draws from.
  std::vector<int> GachaPool(const GachaOdds& odds) const;

  std::filesystem::path PictureFile(const std::string& filename) const { return pictureDir.string() + filename; }

  std::filesystem::path pictureDir;

  Table<Series> serieses;
  Table<Species> species;
  int speciesVersion = 0;  ///< A digest of the file, so any edit reaches the clients' copies.
  std::vector<Rank> ranks;
  int levelGrowthPercent = 0;

  Table<Material> materials;
  int materialVersion = 0;
  std::vector<int> materialWeights;  ///< By rarity, from 1.

  Table<Extract> extracts;
  Thing beyondLastExtract;  ///< Shown as the next grade once there is none.

  Table<God> gods;
  int enemyGodPercent = 0;
  int videoFestivalPercent = 0;
  std::vector<int> motivations;  ///< By how often the god was hired today.
  std::map<std::string, Lines> godComments;
  Lines otohimeComments;

  Table<Boss> bosses;
  int bossDropPercent = 0;

  Table<Summon> summons;
  Table<Aura> auras;
  Table<Thing> items;
  Table<Thing> tickets;
  Thing coin;
  Thing money;

  int gachaCost = 0;
  int gachaCost10 = 0;
  std::vector<GachaOdds> gachaOdds;
  Table<Offer> products;
  Table<Offer> dailyGods;  ///< The item shop sells one of them each day, in turn.
  Table<Offer> trades;
  std::vector<Pack> packs;

  std::vector<Good> roulette;
  Good shareReward;
  std::vector<Gift> welcomeGifts;
  std::string rouletteNote;
  int presentDays = 0;

  std::vector<QuestChain> questChains;
  Table<News> news;  ///< Newest first.
  std::vector<HelpPage> helps;
};

}  // namespace urchin::server
