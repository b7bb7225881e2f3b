#pragma once

#include "server/storage/PlayerStore.h"

namespace urchin::server {

/// A party as it can fight now. A slot whose item has run out is empty until the player has that item again.
Party ReadyParty(const PlayerStore& player, int num);

/// Whether the player has everything in the party, with no urchin or summon in it twice.
bool CanField(const PlayerStore& player, const Party& party);

}  // namespace urchin::server
