/*
 * Checks how a battle ends: victory or loss is decided once, reported once, and control handed
 * back once. Many tests hold a summon or an item across that moment, because a release may come
 * before the fall, during it or after the report. Reports() counts both kinds of report together,
 * so a battle reported as won and lost would show, and `returns` counts the calls that hand back.
 */
#include "BattleFixture.h"
#include "engine/animation/Animation.h"
#include "framework/sound/SocialSound.h"

namespace urchin::test {
namespace {

class OutcomeTest : public BattleFixture {
 protected:
  void CloseError() {
    // The error comes up some time after the failed request, so closing it has to wait until it
    // shows.
    WaitUntil([this] { return Shell().IsShowingError(); });
    Settle();
    CloseDialog();
  }
  /// Taps the middle of the screen until the battle hands back, and a little longer.
  void TapThroughStory() {
    for (int tap = 0; tap < 1000 && returns == 0; ++tap) TapAt({});
    // Gives a second hand-back time to happen, so that a check for exactly one return means
    // something.
    Wait(1);
  }
};

TEST_F(OutcomeTest, AVictoryReportsTheItemsThatTookEffectAndLeadsThroughItsStoryBackOnce) {
  Begin(FullParty({1, 2}), {{"hp", 1}});
  // Nobody stands here, so this drop has no effect. The two that follow land on a sea urchin and
  // are reported in the order of use, "2,1", not in the order of the slots.
  Drop(*this, "Item1", {0, 500});
  Drop(*this, "Item2", Member(0).node().position);
  Drop(*this, "Item1", Member(0).node().position);
  TapAt({});
  WaitForResult();
  EXPECT_EQ(Peer().Sent("boss/defeat").at(0).at("use_items"), "2,1");
  EXPECT_EQ(SocialSound::Instance().SoundName(), "won");
  // The bonus is not checked until the result has had time to bring it up.
  Wait(1);
  EXPECT_TRUE(Shows("うに缶"));
  EXPECT_EQ(Find("DefeatBonus/Frame/Image").size, (Vec2{200, 200}));

  Tap("BossBattleEnd/Return");
  EXPECT_EQ(SocialSound::Instance().SoundName(), "story");
  TapThroughStory();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(Reports(), 1);
  EXPECT_FALSE(Visible("Story"));
}

TEST_F(OutcomeTest, ALossLeadsStraightBackOnce) {
  Begin(FullParty(), {{"hp", 1}, {"rapid", 1}, {"atk", 1'000'000}, {"entire_prob", 10000}});
  Press(CentreOf(Find("Summon1")));
  MoveTo(kOpenWater);
  WaitForResult();
  Release();  // Too late: the picture goes back to its slot and strikes nothing.
  EXPECT_TRUE(Visible("Summon1/Image"));
  Wait(4);
  EXPECT_FALSE(Visible("SummonAtack00"));
  EXPECT_FALSE(Visible("Whiteout"));
  // The boss has 1 hit point, so any strike by the late summon would have felled it.
  EXPECT_TRUE(Boss().IsLiving());
  EXPECT_TRUE(Shows("全滅"));
  EXPECT_EQ(Peer().Sent("boss/lost").at(0).at("use_items"), "");
  const Vec2 button = CentreOf(Find("BossBattleEnd/Return"));
  // Repeated taps on one spot must hand back once, even while the result is closing.
  for (int tap = 0; tap < 5; ++tap) TapAt(button);
  Wait(1);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(OutcomeTest, ASummonDroppedDuringTheIntroWinsOnce) {
  hasIntro = true;
  // Either side falls to a single blow, so the summon's strike must stop the battle before the
  // boss can win it as well.
  Begin(FullParty(), {{"hp", 1}, {"rapid", 1}, {"atk", 1'000'000}, {"entire_prob", 10000}});
  Drop(*this, "Summon1", kOpenWater);
  Wait(2.3f);
  EXPECT_FALSE(Find("BossBattle").Get<BossBattle>().IsRunning());
  WaitForResult();
  Wait(5);
  EXPECT_EQ(Peer().Sent("boss/defeat").size(), 1);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(OutcomeTest, ASummonLetGoOnAFallenBossGoesBackAndNothingStrikesOverTheVictory) {
  // Frames from the killing blow to the release: the boss's fall plays for 170 of them.
  for (const int frames : {16, 60, 100, 169, 170}) {
    SCOPED_TRACE(frames);
    returns = 0;
    // The peer's record is not cleared between rows, so each row compares against the count it
    // started with.
    const size_t reports = Reports();  // Of the rows before.
    Begin(FullParty(), {{"hp", 1}});
    Press(CentreOf(Find("BossBattle/Summon1")));
    MoveTo(kOpenWater);
    Boss().Damage(1);
    // The release supplies the last of the counted frames.
    Step(frames - 1);
    Release();
    EXPECT_TRUE(Visible("BossBattle/Summon1/Image"));
    EXPECT_FALSE(Visible("SummonAtack00"));

    WaitUntil([&] { return Reports() > reports; });
    // Adds up the three traces a strike leaves: its number, its burst and its sound.
    const auto strikes = [this] {
      return FindAll("Damage/Text").size() + FindAll("SummonBurst").size() +
             static_cast<size_t>(SocialSound::Instance().PlayingCount("unihit"));
    };
    // Compares each frame with the one before, not with the start: old numbers disappear
    // meanwhile, and their loss could hide a new strike in a running total.
    for (size_t before = strikes(), frame = 0; frame < 300; ++frame, before = strikes()) {
      Step();
      if (strikes() > before) ADD_FAILURE() << "a strike " << frame << " frames after the report";
    }
    WaitForResult();
    Tap("BossBattleEnd/Return");
    TapThroughStory();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(Reports(), reports + 1);
  }
}

TEST_F(OutcomeTest, ACutInStillPlayingWhenTheVictoryIsDecidedStrikesNothing) {
  Begin(FullParty());
  Drop(*this, "Summon1", kOpenWater);
  // Takes all the remaining hit points, so the boss falls while the cut-in is still playing.
  Boss().Damage(Boss().hp);  // A shot that was already flying.
  Step(100);
  Find("SummonAtack00").Get<Animation>().Play();  // So that it outlasts the boss's fall.
  WaitUntil([this] { return Reports() == 1; });
  // Makes sure of the setup: had the cut-in ended before the report, the checks below would prove
  // nothing.
  ASSERT_TRUE(Visible("SummonAtack00"));
  WaitUntil([this] { return !Visible("SummonAtack00"); });
  // A strike would follow the end of the cut-in, so one more frame is given for it to appear.
  Step();
  EXPECT_TRUE(FindAll("Damage/Text").empty());
  EXPECT_TRUE(FindAll("SummonBurst").empty());
  EXPECT_EQ(SocialSound::Instance().PlayingCount("unihit"), 0);
  // The summon counts as spent although it struck nothing.
  EXPECT_FALSE(Visible("BossBattle/Summon1"));
  WaitForResult();
  EXPECT_TRUE(Shows("大勝利"));
  EXPECT_EQ(Reports(), 1);
}

TEST_F(OutcomeTest, ASummonLetGoOnALiveBossStrikesItDown) {
  Begin(FullParty(), {{"hp", 1}});
  Press(CentreOf(Find("BossBattle/Summon1")));
  MoveTo(kOpenWater);
  // The counterpart to the releases on a fallen boss: holding the summon for a while does no harm
  // as long as the boss lives.
  Step(60);
  Release();
  EXPECT_TRUE(Visible("SummonAtack00"));
  WaitUntil([this] { return !Boss().IsLiving(); });
  EXPECT_EQ(FindAll("SummonBurst").size(), 1);
  EXPECT_EQ(FindAll("Damage/Text").size(), 1);
  EXPECT_FALSE(Visible("BossBattle/Summon1"));
  WaitForResult();
  EXPECT_TRUE(Shows("大勝利"));
  EXPECT_EQ(Reports(), 1);
}

TEST_F(OutcomeTest, WhenBothSidesFallInOneFrameTheBattleIsWonAndTheLastItemsCount) {
  Begin(FullParty(), {{"hp", 1}});
  Press(CentreOf(Find("Item2")));
  MoveTo(kOpenWater);
  // No frame passes between emptying the party and felling the boss, so the battle finds both
  // sides down at once and has to prefer the victory.
  for (int slot = 0; slot < 5; ++slot) Member(slot).hp = 0;
  Boss().Damage(1);
  Wait(1);
  // The report has not left yet, so the item is still used up and its id, 3, goes into use_items.
  Release();  // The whole party's item, with nobody left to heal.
  EXPECT_FALSE(Visible("Item2"));
  WaitForResult();
  EXPECT_TRUE(Peer().Sent("boss/lost").empty());
  EXPECT_EQ(Peer().Sent("boss/defeat").at(0).at("use_items"), "3");
  EXPECT_TRUE(Shows("大勝利"));
}

TEST_F(OutcomeTest, AnItemLetGoOnceTheVictoryIsBeingReportedDoesNothing) {
  Begin(FullParty(), {{"hp", 1}});
  Press(CentreOf(Find("Item2")));
  MoveTo(kOpenWater);
  Boss().Damage(1);
  WaitUntil([this] { return Reports() == 1; });
  // With 1 hit point each, a heal that should not happen would show in every slot.
  for (int slot = 0; slot < 5; ++slot) Member(slot).hp = 1;
  Release();  // The whole party's item, after "boss/defeat" has left without it.
  Step();
  EXPECT_TRUE(Visible("Item2/Image"));
  EXPECT_TRUE(FindAll("Heal/Text").empty());
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Member(slot).hp, 1);
  WaitForResult();
  EXPECT_EQ(Peer().Sent("boss/defeat").at(0).at("use_items"), "");
}

TEST_F(OutcomeTest, AFailedReportCanBeSentAgainOrGivenUp) {
  // The two failures are used up in order: first a reply lost after the server has acted, then one
  // that lacks a field. The third sending succeeds and must bring up a single result.
  Peer().Next("boss/defeat", Answer::CutOffAfterServer());
  Peer().Next("boss/defeat", Answer::Without("bonus"));
  Begin(FullParty(), {{"hp", 1}});
  TapAt({});
  for (int failure = 0; failure < 2; ++failure) {
    CloseError();
    TapText("送る");
  }
  WaitForResult();
  EXPECT_TRUE(Shows("大勝利"));
  EXPECT_EQ(FindAll("BossBattleEnd").size(), 1);

  Peer().Next("boss/defeat", Answer::Refusal("だめだ"));
  Begin(FullParty(), {{"hp", 1}});
  TapAt({});
  CloseError();
  TapText("あきらめる");
  // Giving up hands back at once, without a result to close.
  EXPECT_EQ(returns, 1);
}

TEST_F(OutcomeTest, ABattleThatCannotLoadHandsBack) {
  const Answer noParty = Answer::Edited([](const JsonValue& reply) {
    for (const JsonValue& slot : reply["deck"]) slot.Clear();
  });
  // The battle must hand back alike for a lost reply, one with a field missing, and one that is
  // complete but whose party is empty.
  for (const Answer& answer : {Answer::CutOff(), Answer::Without("comments"), noParty}) {
    StartAtTitle(FullParty());
    Peer().Next("boss/get_boss_and_deck", answer);
    returns = 0;
    OpenBattle(*this, 1, [&] { ++returns; });
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(Shell().IsLoading());
  }
}

TEST_F(OutcomeTest, TheLastBossLeadsToTheEnding) {
  StartAtTitle(Player().WithEverything());
  RigBoss(*this, {{"hp", 1}});
  OpenBattle(*this, 17, [&] { ++returns; });
  Drop(*this, "Summon1", kOpenWater);
  WaitForResult();
  Tap("BossBattleEnd/Return");
  // The ending comes between the result and the hand-back, so `returns` is not checked until it
  // has been tapped through.
  EXPECT_TRUE(Visible("Ending15"));
  TapThroughStory();
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(Visible("Ending15"));
}

}  // namespace

}  // namespace urchin::test
