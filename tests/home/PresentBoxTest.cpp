/*
 * Opens the present box from home, receives presents singly or all at once, and checks the coins
 * paid, the badge on PresentButton and the way back. OpenBox begins each test; ExpectEmptied
 * closes the empty box's message and then relies on ExpectHome, so it must be called while that
 * message is up.
 */
#include "home/state/GrowthInfo.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

constexpr const char* kEmpty = "プレゼントボックスがカラだじょー";

class PresentBoxTest : public GameTest {
 protected:
  void OpenBox(int presents) {
    StartAtHome(Player().WithPresents(presents));
    Shell().firstPage = false;
    Tap("PresentButton");
  }

  void ExpectHome() {
    EXPECT_TRUE(FindAll("PresentBox").empty());
    EXPECT_TRUE(CanTap("PresentButton"));
    EXPECT_FALSE(Visible("MenuBanner"));
    EXPECT_TRUE(GrowthInfo::Instance().isGrowth);
  }

  void ExpectEmptied() {
    EXPECT_TRUE(Shows(kEmpty));
    CloseDialog();
    ExpectHome();
    EXPECT_FALSE(Visible("PresentButton/Count"));
  }
};

TEST_F(PresentBoxTest, EachButtonStillReceivesItsOwnPresentAfterTheRowsHaveMoved) {
  OpenBox(3);
  Tap(*FindAll("GetButton").at(0));
  EXPECT_EQ(Shell().Coin, 100);
  // The rows have moved up, so index 1 is now the third present: 100 + 300 = 400. The second,
  // worth 200, stays behind and makes 600 later.
  Tap(*FindAll("GetButton").at(1));
  EXPECT_EQ(Shell().Coin, 400);
  Tap("Return");
  ExpectHome();
  EXPECT_EQ(TextOf("PresentButton/Count/Text"), "1");

  Tap("PresentButton");
  Tap("GetButton");
  EXPECT_EQ(Shell().Coin, 600);
  ExpectEmptied();
}

TEST_F(PresentBoxTest, ReceivingAllAsksForTheBoxAnew) {
  OpenBox(3);
  Tap("GetsButton");
  EXPECT_EQ(Shell().Coin, 600);
  // One request came from opening the box, the other from receiving all.
  EXPECT_EQ(Peer().Sent("present/gets").size(), 2u);
  ExpectEmptied();
}

TEST_F(PresentBoxTest, AnEmptyBoxOnlySaysSo) {
  OpenBox(0);
  ExpectEmptied();
}

TEST_F(PresentBoxTest, OnlyWholeDaysAreLeft) {
  Peer().Next("present/gets", Answer::Edited([](const JsonValue& reply) {
                reply["presents"][0].Set("limit", "2026-04-05 06:00:00");
                // This limit is 16 days before the other, which has 3 days left, so it has passed
                // and must show 0 and not a negative number.
                reply["presents"][1].Set("limit", "2026-03-20 00:00:00");
              }));
  OpenBox(2);
  EXPECT_TRUE(Shows("期限3日"));
  EXPECT_TRUE(Shows("期限0日"));
}

TEST_F(PresentBoxTest, ABoxThatCannotBeListedLeadsHomeAndKeepsItsBadge) {
  Peer().Next("present/gets", Answer::CutOff());
  OpenBox(2);
  CloseDialog();
  ExpectHome();
  EXPECT_EQ(TextOf("PresentButton/Count/Text"), "2");

  Tap("PresentButton");
  // Queued once the box is open, so it hits the listing that follows the receipt. The presents are
  // already taken by then, and the badge goes.
  Peer().Next("present/gets", Answer::CutOff());
  Tap("GetsButton");
  CloseDialog();
  ExpectHome();
  EXPECT_FALSE(Visible("PresentButton/Count"));
}

}  // namespace
}  // namespace urchin::test
