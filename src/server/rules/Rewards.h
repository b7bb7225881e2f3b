#pragma once

#include "server/content/Content.h"
#include "server/storage/PlayerStore.h"

namespace urchin::server {

/// The one way anything reaches a player. Returns what arrived: a summon already owned comes as a note.
Good Grant(const Content& content, PlayerStore& player, const Good& good);

/// Puts a gift in the present box, where it waits to be granted until it expires.
void SendPresent(const Content& content, PlayerStore& player, const Gift& gift);

/// Takes a price from the player, or refuses the command with what is lacking.
void Charge(const Content& content, PlayerStore& player, const Good& price);

}  // namespace urchin::server
