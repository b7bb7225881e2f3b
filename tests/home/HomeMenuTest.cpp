#include "FieldTest.h"
#include "framework/scenes/PageManager.h"

namespace urchin::test {
namespace {

using HomeMenuTest = FieldTest;

TEST_F(HomeMenuTest, TheBossBadgeShowsNineFromElevenOn) {
  for (const auto& [count, shown] : {std::pair{"0", ""}, {"10", "10"}, {"11", "9"}}) {
    Peer().Next("top/top",
                Answer::Edited([count = count](const JsonValue& reply) { reply.Set("new_boss_count", count); }));
    StartAtHome(Player());
    EXPECT_EQ(Visible("BossButton/Count") ? TextOf("BossButton/Count/Text") : "", shown);
    EXPECT_NE(Visible("BossButton/MainIdle"), Visible("BossButton/Count"));
  }
}

TEST_F(HomeMenuTest, AFailedFlushLeavesThePlayerOnARunningFieldWithTheGainsPending) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  for (const char* button : {"QuestButton", "HeavenButton", "BossButton"}) {
    SCOPED_TRACE(button);
    Peer().Next("user/save", Answer::CutOff());
    Tap(button);
    CloseDialog();
    EXPECT_EQ(Scene(), "Growth");
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(PageManager::Instance().IsCovered());
  }
  Tap("QuestButton");
  EXPECT_EQ(ServerCoin(), kReward1);
}

TEST_F(HomeMenuTest, AHomeThatCannotLoadLeadsBackToTheTitleAndKeepsTheSave) {
  StartWith({Ripe(1, kLeft)});
  Restart();
  for (const Answer& answer : {Answer::CutOff(), Answer::Without("new_boss_count")}) {
    Peer().Next("top/top", answer);
    EnterHome();
    CloseDialog();
    EXPECT_EQ(Scene(), "Title");
  }
  EnterHome();
  EXPECT_EQ(RipeCount(), 1);
}

}  // namespace
}  // namespace urchin::test
