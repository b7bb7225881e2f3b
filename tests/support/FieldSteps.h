#pragma once

#include <vector>

#include "home/state/PendingUni.h"
#include "support/Driver.h"

namespace urchin::test {

inline constexpr int kFieldSlots = 67;

/// A ripe sea urchin of that species on that slot.
PendingUni Ripe(int id, int slot);
/// Goes home as a player whose last save holds these objects. No enemy comes during the first hour.
void StartWithField(Driver& game, const PlayerSeed& player, const std::vector<PendingUni>& field);
/// The same from the title, for the player who is already there.
void EnterWithField(Driver& game, const std::vector<PendingUni>& field);

Vec2 PlaceOfSlot(int slot);
/// Touches the object on a slot, without settling.
void TouchSlot(Driver& game, int slot);

}  // namespace urchin::test
