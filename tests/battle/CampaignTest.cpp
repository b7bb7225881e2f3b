/*
 * Plays whole rounds from the boss list through battle, result and story back to the list, and
 * checks what each round leaves behind. Challenge starts a battle from a row, and IsOnTheList
 * tells when the way back is complete. The first test fights unrigged bosses; the later ones rig
 * the boss or the reply to reach a given ending quickly.
 */
#include "BattleFixture.h"
#include "engine/ui/RawImage.h"
#include "framework/scenes/PageManager.h"

namespace urchin::test {
namespace {

/// Battles reached the player's way, against the bosses as the server has them.
class CampaignTest : public BattleFixture {
 protected:
  void Challenge(int row) {
    Tap(*FindAll("BossTopList").at(row));
    Tap("TryButton");
  }
  bool IsLocked(int row) { return FindAll("BossTopList").at(row)->Find("Lock").IsActive(); }
  // Both halves are needed: rows may already exist while the page is still covered and cannot be
  // tapped.
  bool IsOnTheList() { return !FindAll("BossTopList").empty() && !PageManager::Instance().IsCovered(); }
};

TEST_F(CampaignTest, ANewPartyBeatsTheFirstBossAndThenLosesToTheNextByIdling) {
  StartAtHome(Player().WithUni(1).WithUni(2).WithItem(1).WithDeck(1, {1, 2}, {1}));
  Shell().SetIsEnabledAd(false);
  Tap("BossButton");
  WaitUntil([&] { return IsOnTheList(); });
  ASSERT_TRUE(IsLocked(1));
  Challenge(0);
  // Either sea urchin may be hit first, so the wait accepts damage to one or the other.
  WaitUntil([&] { return Member(0).hp < Member(0).hpMax || Member(1).hp < Member(1).hpMax; });
  Drop(*this, "Item1", Member(0).node().position);
  Scribble(*this, 3000, [&] { return !Boss().IsLiving(); });
  WaitForResult();
  Tap("BossBattleEnd/Return");
  bool wasRead = false;
  // Taps until the cover comes down instead of counting the story's lines. The flag gathers the
  // one line looked for, as it is gone again by the end, and the limit keeps a stuck story from
  // hanging the test.
  for (int tap = 0; tap < 1000 && !PageManager::Instance().IsCovered(); ++tap) {
    TapAt({});
    wasRead |= Shows("見たか下民。");
  }
  EXPECT_TRUE(wasRead);
  WaitUntil([&] { return IsOnTheList(); });
  EXPECT_FALSE(IsLocked(1));
  Tap("BookButton");
  const auto cells = FindAll("SummonList");
  EXPECT_EQ(cells.at(0)->Find<RawImage>("Image").color, Color::White());
  EXPECT_EQ(cells.at(1)->Find<RawImage>("Image").color, Color::Black());
  Tap("Return");

  Challenge(1);
  // The intro was spent on the first battle, and so was the party's single item.
  EXPECT_FALSE(Visible("BattleGod"));
  EXPECT_FALSE(Visible("Item1"));
  WaitUntil([&] { return Shows("全滅"); }, 60);
  Tap("BossBattleEnd/Return");
  WaitUntil([&] { return IsOnTheList(); });
  EXPECT_TRUE(FindAll("BossBattle").empty());
}

TEST_F(CampaignTest, EveryBattleEndsWithAnInterstitialAndTheGateClosesBehindIt) {
  StartInScene(FullParty(), "Boss");
  for (int battle = 0; battle < 2; ++battle) {
    // At these values the first attack strikes all five and fells them, so each round is a quick
    // loss.
    RigBoss(*this, {{"rapid", 1}, {"atk", 1'000'000}, {"entire_prob", 10000}});
    Challenge(0);
    WaitForResult();
    Tap("BossBattleEnd/Return");
    WaitUntil([&] { return Visible("Interstitial"); });
    Tap("CloseButton");
    WaitUntil([&] { return IsOnTheList(); });
    EXPECT_FALSE(Shell().enabledInterstitial);
    // Coming back to the app must not bring up a second interstitial once the battle's own has
    // been closed.
    Pause();
    Resume();
    Wait(0.3f);
    EXPECT_FALSE(Visible("Interstitial"));
  }
}

TEST_F(CampaignTest, ASummonLetGoLateInTheBossesFallLeavesNothingOverTheList) {
  StartInScene(FullParty(), "Boss");
  Shell().SetIsEnabledAd(false);
  Shell().firstBattle = false;
  RigBoss(*this, {{"hp", 1}});
  // Without a story the result leads straight to the list, where a leftover cut-in would show.
  Peer().Next("boss/defeat", Answer::Edited([](const JsonValue& reply) { reply["story"].Clear(); }));
  Challenge(0);
  WaitUntil([&] { return Visible("BossBattle/Summon1") && !PageManager::Instance().IsCovered(); });
  // This shot will fell the boss, but it is still on its way when the summon is picked up, so the
  // finger already holds the picture as the fall begins.
  TapAt({});
  Press(CentreOf(Find("BossBattle/Summon1")));
  MoveTo(kOpenWater);
  WaitUntil([&] { return !Boss().IsLiving(); });
  Wait(2.5f);
  Release();  // Late in the boss's fall: the picture goes back to its slot, and no cut-in outlives the battle.
  WaitForResult();
  EXPECT_FALSE(Visible("SummonAtack00"));
  Tap("BossBattleEnd/Return");
  WaitUntil([&] { return IsOnTheList(); });
  EXPECT_FALSE(Visible("SummonAtack00"));
  EXPECT_TRUE(CanTap(*FindAll("BossTopList").front()));
}

TEST_F(CampaignTest, TheListComesBackWhenTheBattleCannotLoad) {
  StartInScene(FullParty(), "Boss");
  // The failure covers a single reply, so the second challenge loads, and the intro shows that the
  // battle really began.
  Peer().Next("boss/get_boss_and_deck", Answer::CutOff());
  Challenge(0);
  CloseDialog();
  WaitUntil([&] { return IsOnTheList(); });
  Challenge(0);
  EXPECT_TRUE(Visible("BattleGod"));
}

}  // namespace

}  // namespace urchin::test
