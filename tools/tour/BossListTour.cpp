/*
 * Tours the boss list, for a new player from a locked boss to an empty list, and for a full one on
 * to the party chooser and the boss book.
 */
#include "tour/Tour.h"

namespace urchin::test {

TOUR(BossListNewPlayer) {
  StartAtHome(Player().WithUni(1));
  Tap("BossButton");
  Wait(1);
  Shot("boss-list-new-player");
  Tap(*FindAll("BossTopList")[1]);
  Shot("boss-list-locked");
  CloseDialog();
  Tap(*FindAll("BossTopList")[0]);
  Shot("boss-list-no-party");
  TapText("はい");
  Shot("boss-list-party-editor");
  // Has to be queued before Return, which brings back the list that this reply empties.
  Peer().Next("boss/get_bosses", Answer::Json(R"({"bosses": [], "defeats": []})"));
  Tap("Return");
  Shot("boss-list-empty");
}

TOUR(BossList) {
  StartAtHome(Player().WithEverything().WithDeck(3, {1, 2}));
  Tap("BossButton");
  Wait(1);
  Shot("boss-list-full");
  Tap("BossTopList");
  Wait(1);
  Shot("boss-party-chooser");
  Tap("Return");
  Tap("BookButton");
  Wait(1);
  Shot("boss-book");
  Tap(*FindAll("SummonList")[13]);
  Shot("boss-book-card");
  Tap("Return");
  Tap("SummonList");
  Shot("boss-book-card-unbeaten");
}

}  // namespace urchin::test
