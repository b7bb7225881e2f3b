/*
 * Puts chosen objects into the game's own PendingUni table while it waits at the title, then
 * enters the home screen, which takes up the field from there.
 */
#include "support/FieldSteps.h"

#include "framework/data/DBManager.h"
#include "home/field/FieldGrid.h"
#include "home/field/Uni.h"
#include "home/state/GrowthInfo.h"

namespace urchin::test {

PendingUni Ripe(int id, int slot) { return {.id = id, .num = slot, .level = Uni::kRipe}; }

void StartWithField(Driver& game, const PlayerSeed& player, const std::vector<PendingUni>& field) {
  game.StartAtTitle(player);
  EnterWithField(game, field);
}

void EnterWithField(Driver& game, const std::vector<PendingUni>& field) {
  // In milliseconds.
  constexpr int kAnHour = 3'600'000;
  // Rows left from an earlier field would otherwise mix with the given ones.
  DBManager::Truncate("PendingUni");
  for (const PendingUni& object : field) {
    DBManager::Set("INSERT INTO PendingUni (id, num, level, rest, kind) VALUES (?, ?, ?, ?, ?)",
                   {object.id, object.num, object.level, object.rest, static_cast<int>(object.kind)});
  }
  // Has to be set before the home screen starts.
  GrowthInfo::Instance().enemyRest = kAnHour;
  game.EnterHome();
}

Vec2 PlaceOfSlot(int slot) { return SpawnCoordinates(kCanvasSize).at(slot); }

void TouchSlot(Driver& game, int slot) { game.TapAt(PlaceOfSlot(slot)); }

}  // namespace urchin::test
