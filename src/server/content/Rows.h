#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/content/Deed.h"
#include "server/content/Good.h"

// The rows of content/tables, field for field.
namespace urchin::server {

using Lines = std::vector<std::string>;

/// Anything that is shown with a name, a description and a picture.
struct Thing {
  int id = 0;
  std::string name;
  std::string description;
  std::string filename;
};

struct Stats {
  int64_t hp = 0;
  int64_t atk = 0;
  int64_t def = 0;
};

struct Series {
  int id = 0;
  std::string name;
  std::vector<std::vector<Good>> evolutions;  ///< The materials its species need to leave rank 1, and rank 2.
};

/// Its `filename` lacks the ending, which depends on the rank.
struct Species : Thing {
  int series = 0;
  int type = 0;  ///< 0 to 2: each ripens more slowly than the last.
  int attribute = 0;
  int reward = 0;  ///< Coin per harvest.
  Stats stats;     ///< At rank 1, level 1.
  int rapid = 0;   ///< Taps per shot.
  // When it grows on the field.
  int extract = 1;
  int startHour = 0;
  int endHour = 24;
  int necessary = 0;  ///< A species that must have been harvested `necessaryCount` times.
  int necessaryCount = 0;
  int god = 0;
  int probability = 0;  ///< In 10,000 spawns while its god visits.
};

struct Rank {
  int factor = 1;             ///< Multiplies a species' stats.
  std::vector<int> harvests;  ///< Needed to leave level 1, 2 and so on; the level after these is the last.

  int MaxLevel() const { return static_cast<int>(harvests.size()) + 1; }
};

struct Material : Thing {
  int rare = 0;
};

struct Extract : Thing {
  int cost = 0;
  std::string color;
  std::string button;
  std::string pushedButton;
  int entrustCost = 0;  ///< What the god charges a player of this grade.
  int videoCoin = 0;    ///< What a video pays a player of this grade.
};

struct God : Thing {
  int rare = 0;
  int weight = 0;
};

struct Summon : Thing {
  int attribute = 0;
  int rare = 0;
  int atk = 0;
  Lines comments;
};

struct Aura : Thing {
  int attribute = 0;
  int rare = 0;
  Stats bonus;   ///< Percent.
  int uses = 0;  ///< Battles.
};

struct StoryLine {
  std::string chara;
  std::string content;
};

struct Boss : Thing {
  int series = 0;
  bool isEvent = false;
  int attribute = 0;
  Stats stats;
  int rapid = 0;       ///< Seconds between attacks.
  int entireProb = 0;  ///< Attacks in 10,000 that hit the whole party.
  Good firstPrize;
  std::vector<Good> drops;  ///< A later victory may bring one of them.
  Lines comments;
  std::vector<StoryLine> story;
};

/// One line of the gacha's odds. Everything of that type and rarity is equally likely within it.
struct GachaOdds {
  GoodType type = GoodType::Aura;
  int rare = 0;
  int weight = 0;
};

/// A good for sale: for cans in the item shop, for notes at the shrine.
struct Offer {
  int id = 0;
  Good good;
  int price = 0;
};

/// Cans sold through the platform's store.
struct Pack {
  std::string productId;
  std::string name;
  std::string description;
  std::string filename;
  int cans = 0;
};

struct Gift {
  Good good;
  std::string note;
};

enum class QuestKind { Beginner, Daily, Total };

inline constexpr EnumName<QuestKind> kQuestKindNames[] = {
    {QuestKind::Beginner, "begginer"}, {QuestKind::Daily, "daily"}, {QuestKind::Total, "total"}};

struct Quest {
  int id = 0;
  std::string name;
  Deed deed = Deed::Harvest;
  int count = 0;
  Good reward;
};

/// Quests whose rewards are taken in order.
struct QuestChain {
  QuestKind kind = QuestKind::Beginner;
  std::vector<Quest> steps;
};

struct NewsBlock {
  std::string content;
  std::string filename;
};

struct News {
  int id = 0;
  std::string title;
  std::vector<NewsBlock> blocks;
};

struct HelpPage {
  std::string title;
  std::string filename;
};

}  // namespace urchin::server
