/*
 * Upgrades the spray's extract from the home menu and checks the price, the refill and the book
 * that hides a grade not yet reached.
 */
#include "engine/ui/RawImage.h"
#include "support/GameTest.h"
#include "support/Raid.h"

namespace urchin::test {

using ExtractMenuTest = GameTest;

TEST_F(ExtractMenuTest, AnUpgradeIsPaidForRefillsTheSprayAndUnmasksItsGrade) {
  StartAtHome(Player().WithCoin(6'000));
  Tap("SplayButton");
  OpenHomeMenu(*this, "ExButton");
  Tap("UpgradeButton");
  Tap("ExecuteButton");
  CloseDialog();
  // 6000 less the price of 5000.
  EXPECT_EQ(TextOf("ExUpgrade/Coin/Text"), "1000");
  EXPECT_EQ(TextOf("Cost/Text"), "15000");

  Tap("ExecuteButton");  // Too dear.
  CloseDialog();
  // 15000 exceeds the 1000 left, so nothing is taken.
  EXPECT_EQ(Shell().Coin, 1'000);
  Tap("Return");

  Tap("BookButton");
  Tap("RightArrow");
  EXPECT_EQ(TextOf("Main/ExtractBookList/CostText"), "価格：5000えん");
  Tap("RightArrow");
  EXPECT_EQ(TextOf("Main/ExtractBookList/CostText"), "価格：？？？えん");
  EXPECT_EQ(Find("Main/ExtractBookList/Image").Get<RawImage>().color, Color::Black());
  Tap("Return");
  Tap("Return");
  EXPECT_EQ(TextOf("NameBoard/Text"), "こんぶエキス");
  // The spray used at the start had taken one from the 200, so the full number shows the refill.
  EXPECT_EQ(TextOf("SplayButton/RestText"), "200");
}

TEST_F(ExtractMenuTest, TheTopGradeOffersNoUpgrade) {
  StartAtHome(Player().WithExtract(7).WithCoin(700'000));
  OpenHomeMenu(*this, "ExButton");
  Tap("UpgradeButton");
  Tap("ExecuteButton");
  CloseDialog();
  EXPECT_FALSE(Visible("ExecuteButton"));
  EXPECT_TRUE(Shows("エキスを極めた！"));
}

}  // namespace urchin::test
