/*
 * Walks the login roulette, the quest lists and the present box, including a lost claim and empty
 * lists.
 */
#include "tour/Tour.h"

namespace urchin::test {

TOUR(Roulette) {
  StartAtHome(Player().WithLoginBonus());
  Shot("roulette-greeting");
  CloseDialog();
  Wait(0.5f);
  Shot("roulette-spinning");
  WaitUntil([&] { return Visible("Marker/Rays"); });
  Wait(0.25f);
  Shot("roulette-stopping");
  WaitUntil([&] { return CanTap("GetButton"); });
  // Only one reply is cut off, so the first tap on GetButton shows the failure and the second
  // claims the bonus.
  Peer().Next("user/add_login_bonus", Answer::CutOff());
  Tap("GetButton");
  CloseDialog();
  Shot("roulette-claim-failed");
  Tap("GetButton");
  Shot("roulette-second-spin-offer");
}

TOUR(Quests) {
  StartAtHome(Player().WithDeeds("harvest", 420).WithDeeds("enemy", 2));
  Tap("QuestButton");
  CloseDialog();
  Shot("quests");
  // Each kind is joined with "Button" to form a node name, so the spelling Begginer must stay as
  // the templates have it.
  for (const std::string kind : {"Begginer", "Daily", "Total"}) {
    Tap(kind + "Button");
    Shot("quests-" + kind);
    Tap("Return");
  }
  Tap("BegginerButton");
  Tap("GetButton");
  Shot("quests-taken");
  Tap("Return");
  Peer().Next("quest/get_daily", Answer::Json(R"({"quests": []})"));
  Tap("DailyButton");
  Shot("quests-empty");
}

TOUR(Presents) {
  StartAtHome(Player().WithPresents(6));
  AskServer("user/add_login_bonus", {{"num", 3}});
  Tap("PresentButton");
  CloseDialog();
  Shot("presents");
  Tap("GetsButton");
  Shot("presents-empty");
}

}  // namespace urchin::test
