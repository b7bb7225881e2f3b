#pragma once

#include "server/core/EnumNames.h"

namespace urchin::server {

enum class GoodType {
  Coin,   ///< えん, earned on the field.
  Money,  ///< うに缶, the premium currency.
  Ticket,
  Item,  ///< A battle item.
  Material,
  Gods,  ///< A visiting god, or the festival.
  Summon,
  Aura,
};

inline constexpr EnumName<GoodType> kGoodTypeNames[] = {
    {GoodType::Coin, "coin"},     {GoodType::Money, "money"},       {GoodType::Ticket, "ticket"},
    {GoodType::Item, "item"},     {GoodType::Material, "material"}, {GoodType::Gods, "gods"},
    {GoodType::Summon, "summon"}, {GoodType::Aura, "aura"},
};

inline constexpr int kNoteTicket = 1;     ///< What a summon turns into when the player has it already.
inline constexpr int kMamushiTicket = 2;  ///< The viper tonic.
inline constexpr int kFestivalGod = 0;

/// An amount of anything a player can be given or charged. The two currencies have the id 0.
struct Good {
  GoodType type = GoodType::Coin;
  int id = 0;
  int count = 1;
};

constexpr bool IsCurrency(GoodType type) { return type == GoodType::Coin || type == GoodType::Money; }
constexpr Good Coin(int count) { return {GoodType::Coin, 0, count}; }
constexpr Good Money(int count) { return {GoodType::Money, 0, count}; }

}  // namespace urchin::server
