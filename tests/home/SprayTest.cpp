/*
 * Holds the spray button and uses tonics, then checks the stock, the boost in GrowthInfo, the
 * gauge and the music. Time matters throughout: Hold and Wait let the game run on for the given
 * seconds, and the expected numbers follow from ten sprays a second, a full stock of 200 and a
 * boost of ten seconds.
 */
#include "framework/sound/SocialSound.h"
#include "support/GameTest.h"
#include "support/Raid.h"

namespace urchin::test {

class SprayTest : public GameTest {
 protected:
  int SpraysLeft() const { return std::stoi(TextOf("SplayButton/RestText")); }
  void Hold(float seconds) {
    Press(CentreOf(Find("SplayButton")));
    Wait(seconds);
    Release();
    Step(6);
  }
  void UseTonic() {
    Tap("MamushiButton");
    TapText("はい");
  }
  static std::string Music() { return SocialSound::Instance().SoundName(); }
};

TEST_F(SprayTest, TheButtonSpraysTenTimesASecondWhileHeldAndTheStockOutlastsARestart) {
  StartAtHome(Player());
  Hold(1);
  EXPECT_TRUE(Shows("長押しできるぞ"));
  const int left = SpraysLeft();
  // One second of ten sprays takes 200 down to 190; one spray either way is allowed for the moment
  // of pressing and releasing.
  EXPECT_NEAR(left, 190, 1);
  Restart();
  EnterHome();
  EXPECT_EQ(SpraysLeft(), left);
  EXPECT_EQ(GrowthInfo::Instance().ex, 1);

  // About 190 sprays last 19 seconds, so 25 surely empties the stock and shows that it stops at 0.
  Hold(25);
  EXPECT_EQ(SpraysLeft(), 0);
  EXPECT_LE(GrowthInfo::Instance().exRestTime, 3'000'000);
}

TEST_F(SprayTest, ATonicRefillsTheStockAndBoostsTheFieldForTenSeconds) {
  StartAtHome(Player().WithTickets(1));
  Hold(1);
  UseTonic();
  EXPECT_EQ(SpraysLeft(), 200);
  EXPECT_EQ(GrowthInfo::Instance().ex, 5);
  // The only ticket is spent, and the button goes with it.
  EXPECT_FALSE(Visible("MamushiButton"));
  // Looks at 8 seconds, while the boost must still run, and again at 10, when filter and music
  // must be back to normal.
  Wait(8);
  EXPECT_TRUE(Visible("MamushiEffect/Snake"));
  EXPECT_EQ(Music(), "mamushi");
  Wait(2);
  EXPECT_TRUE(FindAll("MamushiFilter").empty());
  EXPECT_EQ(Music(), "main");
}

TEST_F(SprayTest, ThePinkEndOfTheGaugeShowsOnlyWhileTheBoostOverfillsItAndStaysInItsFrame) {
  StartAtHome(Player());
  Node& gauge = Find("SplayStage/GaugePlace/Gauge");
  const Vec2 place = gauge.WorldPosition();
  Node& overfill = gauge.Find("Meter/Overfill");
  const Node& over = overfill.Find("Over");
  const Node& frame = overfill.Find("Groove");
  // Measured in world space, since the pieces compared hang under different parents.
  const auto bounds = [](const Node& node) { return node.WorldTransform().Bounds(node.LocalRect()); };
  constexpr float kOutline = 3;  // The frame's dark rim, which the pink must not cover.
  const struct {
    int count;
    bool isOver;
  } fills[] = {
      {0, false},          // empty
      {882'352, false},    // half
      {993'725, false},    // 92 %
      {995'098, false},    // 95 %
      {1'000'000, false},  // full
      {1'001'000, true},   // the boost, at its end
      {1'010'000, true},   // the boost, at its start
  };
  for (const auto& [count, isOver] : fills) {
    SCOPED_TRACE(count);
    // Pushes the gauge out of place on purpose; extractInit has to bring it back to where it
    // stood.
    gauge.position = {3, 5};
    GrowthInfo& growth = GrowthInfo::Instance();
    growth.exValidityCount = count;
    growth.extractInit();
    Step(3);
    EXPECT_EQ(Visible(over), isOver);
    EXPECT_EQ(gauge.WorldPosition(), place);
    // A hidden piece has no edges worth measuring.
    if (!isOver) continue;
    // The frame grows with the fill, and the pink piece ends inside its rim.
    const Rect piece = bounds(over);
    const Rect rim = bounds(frame);
    EXPECT_GE(rim.max.x - piece.max.x, kOutline);
    EXPECT_GE(rim.max.y - piece.max.y, kOutline);
    EXPECT_GE(piece.min.y - rim.min.y, kOutline);
    EXPECT_GE(piece.min.x, bounds(Find("Gauge/Groove")).min.x);
  }
}

TEST_F(SprayTest, ATonicCostsOneTicketWhetherOrNotTheReplyCarriesTheCount) {
  StartAtHome(Player().WithTickets(3));
  UseTonic();
  EXPECT_EQ(TextOf("MamushiButton/Text"), "×2");
  // The first reply lacks the count, so the game takes one off itself, 3 to 2. This one says 1,
  // which must be adopted and not lowered again to 0.
  Peer().Next("user/remove_ticket", Answer::Edited([](const JsonValue& reply) { reply.Set("mamushi", "1"); }));
  UseTonic();
  EXPECT_EQ(GrowthInfo::Instance().mamushi, 1);
  EXPECT_EQ(TextOf("MamushiButton/Text"), "×1");
}

TEST_F(SprayTest, TheEndOfABoostLeavesMusicThatStartedDuringIt) {
  StartAtHome(Player().WithTickets(1).WithGods(0));
  UseTonic();
  OpenHomeMenu(*this, "GodButton");
  Tap("GodsButton");
  Tap("CallButton");
  // The new music has to begin while the boost still runs, or the test would prove nothing.
  ASSERT_TRUE(Visible("MamushiFilter/Tint"));
  // Outlasts the boost, whose end would otherwise put "main" back.
  Wait(10);
  EXPECT_EQ(Music(), "maturi");
}

TEST_F(SprayTest, ATonicThatIsDeclinedLostOrBlockedByAnEnemyIsKept) {
  StartAtHome(Player().WithTickets(2));
  Tap("MamushiButton");
  EXPECT_TRUE(GrowthInfo::Instance().theWorld);
  TapText("いいえ");
  EXPECT_FALSE(GrowthInfo::Instance().theWorld);

  Peer().Next("user/remove_ticket", Answer::CutOff());
  UseTonic();
  CloseDialog();
  EXPECT_FALSE(GrowthInfo::Instance().theWorld);

  LureEnemy(*this, EnemyKind::Ama);
  Tap("MamushiButton");
  EXPECT_TRUE(Shows("敵を倒せ！"));
  // Declined, cut off and blocked by the enemy: after all three attempts both tickets are still
  // there.
  EXPECT_EQ(TextOf("MamushiButton/Text"), "×2");
  EXPECT_EQ(GrowthInfo::Instance().ex, 0);
}

}  // namespace urchin::test
