#pragma once

#include "server/core/EnumNames.h"

namespace urchin::server {

/// What the server keeps count of, per day and in all, for quests and daily limits.
enum class Deed {
  Harvest,
  Material,
  Enemy,
  LevelUp,
  Evolve,
  Party,
  Equip,
  BossWin,
  Gacha,
  GodVisit,
  Entrust,
  Mamushi,
  Movie,
  Share,
  Roulette,
  Present,
  Login,
  EventNotice,
  // These are not counted but read off what the player has, so they have no figure for the day.
  Species,
  Series,
  Extract,
  Bosses,
};

inline constexpr EnumName<Deed> kDeedNames[] = {
    {Deed::Harvest, "harvest"},    {Deed::Material, "material"}, {Deed::Enemy, "enemy"},
    {Deed::LevelUp, "level_up"},   {Deed::Evolve, "evolve"},     {Deed::Party, "party"},
    {Deed::Equip, "equip"},        {Deed::BossWin, "boss_win"},  {Deed::Gacha, "gacha"},
    {Deed::GodVisit, "god_visit"}, {Deed::Entrust, "entrust"},   {Deed::Mamushi, "mamushi"},
    {Deed::Movie, "movie"},        {Deed::Share, "share"},       {Deed::Roulette, "roulette"},
    {Deed::Present, "present"},    {Deed::Login, "login"},       {Deed::EventNotice, "event_notice"},
    {Deed::Species, "species"},    {Deed::Series, "series"},     {Deed::Extract, "extract"},
    {Deed::Bosses, "bosses"},
};

constexpr bool IsCounted(Deed deed) { return deed < Deed::Species; }

}  // namespace urchin::server
