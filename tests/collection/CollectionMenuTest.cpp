/*
 * Drives the two collection menus from the home screen against a scripted server: pages that fail
 * to load, pages with nothing to list, the party editor and a scrolling grid. A fault is queued
 * for a command before the tap that sends it, and the outcome is read from the visible nodes.
 * Field().isGrowth is shared with the home screen: false while a menu is open, true once it is
 * closed.
 */
#include "CollectionTest.h"

namespace urchin::test {
namespace {

using CollectionMenuTest = CollectionTest;

struct Entry {
  // key is the reply field without which the page fails to open; emptyNote is shown when there is
  // nothing to list.
  std::string menu, button, page, command, key, emptyNote;
};

const Entry kEntries[] = {
    {"UniButton", "TrainingButton", "UniTraining", "user/get_unis", "unis", "育てるうにがおらん"},
    {"UniButton", "EquipmentButton", "UniAura", "user/get_auras", "auras", "オーラがひとつもない"},
    {"UniButton", "ItemBookButton", "UniItemBook", "user/get_items", "materials", "からっぽ"},
    {"UniButton", "BookButton", "UniBook", "uni/get_serieses", "ranks", "???"},
    {"SummonButton", "BookButton", "SummonBook", "user/get_summons", "summons", "召喚獣が一体もおらん"},
};

TEST_F(CollectionMenuTest, APageWhoseRequestFailsIsRemovedAndOpensAtTheNextTry) {
  StartAtHome(Player());
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.page);
    OpenMenu(entry.menu);
    // Three failed tries precede the good one, so a page left behind by a failure would be found.
    for (const Answer& fault : {Answer::Refusal("だめ"), Answer::CutOff(), Answer::Without(entry.key)}) {
      Peer().Next(entry.command, fault);
      Tap(entry.button);
      // A failure may ask a question or just give a notice; either must go before the button can
      // be tapped again.
      Shows("いいえ") ? TapText("いいえ") : CloseDialog();
      EXPECT_TRUE(FindAll(entry.page).empty());
    }
    Tap(entry.button);
    EXPECT_TRUE(Shows(entry.emptyNote));
    EXPECT_FALSE(Visible(entry.button));

    // The close button takes the page along.
    EXPECT_FALSE(Field().isGrowth);
    Tap("Close");
    EXPECT_TRUE(FindAll(entry.page).empty());
    EXPECT_TRUE(Field().isGrowth);
  }
}

TEST_F(CollectionMenuTest, ThePartyEditorReturnsToTheMenuOrClosesIt) {
  StartAtHome(Player().WithUni(1));
  for (const char* menu : {"UniButton", "SummonButton"}) {
    OpenMenu(menu);
    Tap("DeckButton");
    EXPECT_FALSE(Visible("Close"));
    Tap("UniDeck/Return");
    EXPECT_TRUE(CanTap("Close"));
    Tap("DeckButton");
    Tap("UniDeck/CloseButton");
    EXPECT_TRUE(FindAll("UniDeck").empty());
    EXPECT_TRUE(CanTap(menu));
    EXPECT_TRUE(Field().isGrowth);
  }
}

TEST_F(CollectionMenuTest, AGridScrollsByDragAndByWheelAndADragOpensNoCard) {
  StartInMenu(Player().WithEverything());
  Tap("TrainingButton");
  Node& first = Nth("UniTrainingList", 0);
  // Find and Nth 0 give different cells: this one is out of reach until the grid has scrolled,
  // when the first no longer can be tapped.
  EXPECT_FALSE(CanTap(Find("UniTrainingList")));

  const Vec2 cell = CentreOf(Nth("UniTrainingList", 20));
  Drag(cell, cell + Vec2{0, 420});
  Wait(2);
  EXPECT_TRUE(CanTap(Find("UniTrainingList")));
  EXPECT_FALSE(CanTap(first));
  EXPECT_FALSE(Visible("UniTrainingDetail"));

  Wheel({}, 20);
  Wait(2);
  EXPECT_TRUE(CanTap(first));
}

}  // namespace
}  // namespace urchin::test
