#pragma once

#include "server/core/EnumNames.h"

namespace urchin::server {

enum class GoodType {
  kCoin,   ///< えん, earned on the field.
  kMoney,  ///< うに缶, the premium currency.
  kTicket,
  kItem,  ///< A battle item.
  kMaterial,
  kGods,  ///< A visiting god, or the festival.
  kSummon,
  kAura,
};

inline constexpr EnumName<GoodType> kGoodTypeNames[] = {
    {GoodType::kCoin, "coin"},     {GoodType::kMoney, "money"},       {GoodType::kTicket, "ticket"},
    {GoodType::kItem, "item"},     {GoodType::kMaterial, "material"}, {GoodType::kGods, "gods"},
    {GoodType::kSummon, "summon"}, {GoodType::kAura, "aura"},
};

inline constexpr int kNoteTicket = 1;     ///< What a summon turns into when the player has it already.
inline constexpr int kMamushiTicket = 2;  ///< The viper tonic.
inline constexpr int kFestivalGod = 0;

/// An amount of anything a player can be given or charged. The two currencies have the id 0.
struct Good {
  GoodType type = GoodType::kCoin;
  int id = 0;
  int count = 1;
};

constexpr Good Coin(int count) { return {GoodType::kCoin, 0, count}; }
constexpr Good Money(int count) { return {GoodType::kMoney, 0, count}; }

}  // namespace urchin::server
