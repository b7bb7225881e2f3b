/*
 * Opens the deck editor and visits its pickers, once for a player who has everything and once for
 * a new one. Both tours enter through OpenEditor, which closes the dialog that stands before the
 * deck.
 */
#include "tour/Tour.h"

namespace urchin::test {
namespace {

void OpenEditor(Tour& tour, const PlayerSeed& player) {
  tour.StartAtHome(player);
  tour.Tap("UniButton");
  tour.CloseDialog();
  tour.Tap("DeckButton");
  tour.Wait(1);
}

}  // namespace

TOUR(Party) {
  OpenEditor(*this, Player().WithEverything());
  Shot("party-full");
  Tap("Uni1");
  Wait(2);
  Shot("party-uni-picker");
  Wheel({0, -200}, -20);
  Wait(1);
  Shot("party-uni-picker-taken");
  Tap("UniButton");
  Tap(*FindAll("UniDeckSelectList").front());
  Tap("AuraButton");
  Wait(1);
  Shot("party-aura-picker");
  Wheel({0, -200}, -20);
  Wait(1);
  // Filter sits inside a list row, so its parent is the thing to tap; choosing that row brings up
  // a question.
  Tap(*FindAll("UniDeckAuraList/Filter").front()->Parent());
  Wait(0.5f);
  Shot("party-aura-question");
  TapText("いいえ");
  Tap("Return");
  Tap("Item1Button");
  Wait(1);
  Shot("party-item-picker");
  Tap("Return");
  Tap("Summon1Button");
  Wait(1);
  Shot("party-summon-picker");
  Tap("Return");
  // Queued just before the last Return, because leaving the editor is what saves the decks.
  Peer().Next("user/save_decks", Answer::CutOff());
  Tap("Return");
  CloseDialog();
  Shot("party-save-failed");
}

TOUR(PartyEmpty) {
  OpenEditor(*this, Player());
  Tap("RightArrow");
  Wait(1);
  Shot("party-empty");
  Tap("Uni1");
  Shot("party-uni-picker-empty");
  Tap("AuraButton");
  Shot("party-aura-needs-uni");
  CloseDialog();
  Tap("Return");
  Tap("Item1Button");
  Shot("party-item-picker-empty");
  Tap("Return");
  Tap("Summon1Button");
  Shot("party-summon-picker-empty");
}

}  // namespace urchin::test
