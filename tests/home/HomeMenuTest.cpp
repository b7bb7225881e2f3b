/*
 * Checks the way into the home scene and out of it through its menu: the pages shown at the start,
 * the saving of gains before a page or scene opens, and the return to a running field. Replies are
 * altered or cut off to see that broken data or a dead network leaves the player somewhere
 * playable. The tests rely on the base class to set up the field and to tell whether its time is
 * running.
 */
#include <atomic>
#include <memory>

#include "FieldTest.h"
#include "engine/animation/Animator.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"

namespace urchin::test {
namespace {

using HomeMenuTest = FieldTest;

TEST_F(HomeMenuTest, TheStartShowsRouletteNewsLineUpAndBossInTurn) {
  StartAtHome(Player().WithStartupDialogs());
  CloseDialog();
  WaitUntil([&] { return CanTap("GetButton"); });
  Tap("GetButton");
  Tap("NoButton");

  // The flags differ by page. Time is stopped behind the news; behind the line-up it is not, but
  // growth is switched off instead; the boss's entrance stops time again.
  EXPECT_TRUE(Growth().theWorld);
  EXPECT_FALSE(Visible("GachaInfo"));
  Tap("NewsContent/Return");

  EXPECT_FALSE(Growth().theWorld);
  EXPECT_FALSE(Growth().isGrowth);
  Tap("GachaInfo/Return");

  EXPECT_TRUE(Growth().theWorld);
  EXPECT_FALSE(CanTap("BossButton"));
  WaitUntil([&] { return !Visible("BossAppear"); });
  EXPECT_EQ(Find("BossButton").Get<Animator>().State(), "Highlighted");
  EXPECT_TRUE(IsRunning());
}

TEST_F(HomeMenuTest, AStartUpPageWithBrokenDataIsPassedOver) {
  Peer().Next("top/top", Answer::Edited([](const JsonValue& reply) {
                // Empties the first bonus, the first news entry and the line-up, so each of these
                // pages meets data it cannot show.
                for (const char* list : {"login_bonus", "news"}) reply[list][0].Clear();
                reply["gacha"].Clear();
              }));
  StartAtHome(Player().WithLoginBonus().WithNews());
  EXPECT_TRUE(IsRunning());
  EXPECT_TRUE(CanTap("BossButton"));
}

TEST_F(HomeMenuTest, EveryPageButTheGiftsFollowsAFlushAndOnlyTheFirstGetsTheHint) {
  StartWith({}, Regular().WithPresents(1));
  size_t flushes = 0;
  for (const std::string_view name : {"Present", "Uni", "God", "Ex", "Summon", "Quest", "Shop"}) {
    SCOPED_TRACE(name);
    const std::string button = std::string(name) + "Button";
    Tap("Display/" + button);
    const bool isFirst = name == "Present";
    EXPECT_EQ(Shows("管理ページは、時間が止まってる"), isFirst);
    if (isFirst) CloseDialog();
    // Compares before counting up: the gifts page expects 0 saves, the next page 1, and the shop,
    // the last, 6.
    EXPECT_EQ(Peer().Sent("user/save").size(), flushes++);
    EXPECT_FALSE(Growth().isGrowth);
    EXPECT_FALSE(Visible("CoinStage"));
    Tap("Return");
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(Visible("CoinStage"));
    EXPECT_EQ(SocialSound::Instance().SoundName(), "main");
  }
}

TEST_F(HomeMenuTest, TheFieldIsAsItWasAfterHeavenAndTheBosses) {
  StartWith({Ripe(1, kLeft), Ripe(1, kRight), Ripe(1, kTop)});
  int harvests = 0;
  for (const auto& [scene, slot] : {std::pair{std::string("Heaven"), kLeft}, {"Boss", kRight}}) {
    Touch(slot);
    ++harvests;
    Tap(scene + "Button");
    EXPECT_EQ(Scene(), scene);
    // Asked after the scene has changed, so the harvest must have been saved on the way: 10 for
    // the first, 20 after the second.
    EXPECT_EQ(ServerCoin(), harvests * kReward1);
    Tap("Return");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(RipeCount(), 3 - harvests);
    EXPECT_EQ(Shell().Coin, harvests * kReward1);
  }
}

TEST_F(HomeMenuTest, TheBossBadgeShowsNineFromElevenOn) {
  for (const auto& [count, shown] : {std::pair{"0", ""}, {"10", "10"}, {"11", "9"}}) {
    Peer().Next("top/top",
                Answer::Edited([count = count](const JsonValue& reply) { reply.Set("new_boss_count", count); }));
    StartAtHome(Player());
    EXPECT_EQ(Visible("BossButton/Count") ? TextOf("BossButton/Count/Text") : "", shown);
    // The idle picture and the badge take turns, so exactly one of them is visible.
    EXPECT_NE(Visible("BossButton/MainIdle"), Visible("BossButton/Count"));
  }
}

TEST_F(HomeMenuTest, AFailedFlushLeavesThePlayerOnARunningFieldWithTheGainsPending) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  // Every flush fails while the network is down, the kept gains' resend as well as the menu's own.
  const auto isDown = std::make_shared<std::atomic<bool>>(true);
  // The responder holds its own share of the flag, so the flag lives as long as the responder may
  // be asked. It is atomic because the answer may be made on another thread.
  Peer().Otherwise([isDown](const std::string& command) {
    return command == "user/save" && *isDown ? Answer::CutOff() : Answer{.reachesServer = true};
  });
  for (const char* button : {"QuestButton", "HeavenButton", "BossButton"}) {
    SCOPED_TRACE(button);
    Tap(button);
    while (Shell().IsShowingError()) CloseDialog();
    EXPECT_EQ(Scene(), "Growth");
    EXPECT_TRUE(IsRunning());
    // A cover left behind would swallow the taps on the next button.
    EXPECT_FALSE(PageManager::Instance().IsCovered());
  }
  *isDown = false;
  Tap("QuestButton");
  // The gain survived the failed saves and arrives once, not once for each attempt.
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
  // No answer is queued this time, so the home loads; the ripe urchin shows that the failed starts
  // did not overwrite the save.
  EnterHome();
  EXPECT_EQ(RipeCount(), 1);
}

}  // namespace
}  // namespace urchin::test
