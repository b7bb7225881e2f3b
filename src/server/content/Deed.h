#pragma once

#include "server/core/EnumNames.h"

namespace urchin::server {

/// What the server keeps count of, per day and in all, for quests and daily limits.
enum class Deed {
  kHarvest,
  kMaterial,
  kEnemy,
  kLevelUp,
  kEvolve,
  kParty,
  kEquip,
  kBossWin,
  kGacha,
  kGodVisit,
  kEntrust,
  kMamushi,
  kMovie,
  kShare,
  kRoulette,
  kPresent,
  kLogin,
  kEventNotice,
  // These are not counted but read off what the player has, so they have no figure for the day.
  kSpecies,
  kSeries,
  kExtract,
  kBosses,
};

inline constexpr EnumName<Deed> kDeedNames[] = {
    {Deed::kHarvest, "harvest"},    {Deed::kMaterial, "material"}, {Deed::kEnemy, "enemy"},
    {Deed::kLevelUp, "level_up"},   {Deed::kEvolve, "evolve"},     {Deed::kParty, "party"},
    {Deed::kEquip, "equip"},        {Deed::kBossWin, "boss_win"},  {Deed::kGacha, "gacha"},
    {Deed::kGodVisit, "god_visit"}, {Deed::kEntrust, "entrust"},   {Deed::kMamushi, "mamushi"},
    {Deed::kMovie, "movie"},        {Deed::kShare, "share"},       {Deed::kRoulette, "roulette"},
    {Deed::kPresent, "present"},    {Deed::kLogin, "login"},       {Deed::kEventNotice, "event_notice"},
    {Deed::kSpecies, "species"},    {Deed::kSeries, "series"},     {Deed::kExtract, "extract"},
    {Deed::kBosses, "bosses"},
};

constexpr bool IsCounted(Deed deed) { return deed < Deed::kSpecies; }

}  // namespace urchin::server
