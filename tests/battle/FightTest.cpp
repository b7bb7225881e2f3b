/*
 * Checks the running battle: when shots leave, what taps, summons and items do, how the boss
 * attacks, and what cut-ins and the intro hold back. Each test calls Begin with a rigged boss, and
 * often edited sea urchins, then acts by touch and reads hit points and nodes. Hit points are
 * sometimes set directly, so that a single heal or blow shows clearly.
 */
#include "BattleFixture.h"
#include "engine/ui/Input.h"

namespace urchin::test {
namespace {

class FightTest : public BattleFixture {
 protected:
  size_t BulletsInFlight() { return FindAll("BossBattle/Bullet").size(); }
  // Slots count from 0 and come out in rising order, so the result can be compared directly with a
  // written list. Tests first lower the hit points, as an untouched sea urchin also counts as
  // full.
  std::vector<int> UnisAtFullHp() {
    std::vector<int> slots;
    for (int slot = 0; slot < 5; ++slot) {
      if (Member(slot).hp == Member(slot).hpMax) slots.push_back(slot);
    }
    return slots;
  }
};

TEST_F(FightTest, ShotsStartAndDropsLandUnderTheFingerAtEveryWindowSize) {
  for (const Vec2 size : {Vec2{640, 1136}, Vec2{1080, 2400}, Vec2{1536, 2048}}) {
    SCOPED_TRACE(size.x);
    // Has to precede Begin, which starts the game with these options.
    options.window.size = size;
    Begin(FullParty());
    const Vec2 finger{-280, -350};
    Press(finger);
    EXPECT_LT((Find("BossBattle/Bullet").position - finger).Length(), 1);
    Release();

    Member(2).hp = 1;
    const Vec2 uni = Member(2).node().position;
    // The reach of a sea urchin upwards ends between 168 and 172: the first drop misses and leaves
    // 1 hit point, the second heals.
    Drop(*this, "Item1", uni + Vec2{0, 172});
    EXPECT_EQ(Member(2).hp, 1);
    Drop(*this, "Item1", uni + Vec2{0, 168});
    EXPECT_EQ(Member(2).hp, Member(2).hpMax);
  }
}

TEST_F(FightTest, EveryFourthMovementShootsAndEachSeaUrchinKeepsItsPace) {
  Begin(Player().WithUni(1).WithDeck(1, {1}), {}, EveryUni({{"rapid", 3}}));
  Scribble(*this, 7);
  EXPECT_EQ(BulletsInFlight(), 2);  // The press and the fourth movement.
  // The movement count carries over from the last touch, 7 + 1 = 8, while the new press is itself
  // the third shot. That makes 2 + press + sea urchin + eighth movement = 5.
  Scribble(*this, 1);
  EXPECT_EQ(BulletsInFlight(), 5);  // The third shot brings the sea urchin's; the eighth movement shoots again.
}

TEST_F(FightTest, AFastMouseShootsNoFasterThanAFinger) {
  Begin(FullParty());
  Press({});
  // Sends 36 movements before a single frame is stepped. Counted one by one they would give 36 / 4
  // = 9 more shots.
  for (float x = 20; x < 200; x += 5) Input::Instance().MoveTo(Engine::Instance().GetWindow().ToWindow({x, 0}));
  Step();
  EXPECT_EQ(BulletsInFlight(), 1);
}

TEST_F(FightTest, TapsAndSummonsStrikeWithThePartysMeanAttackBeyond32Bits) {
  constexpr int64_t kAttack = 50'000'000'000;
  Begin(FullParty(), {{"def", 0}, {"attribute", 0}}, EveryUni({{"atk", kAttack}, {"hp", kAttack}}));
  TapAt({});
  Wait(0.5f);
  const int64_t tap = DamageDealt();
  // The tolerance leaves room for a spread of 5% in the damage. A tap deals a fifth of the mean
  // attack, here about 10,000,000,000.
  EXPECT_NEAR(tap / (kAttack / 5.0), 1, 0.051);

  Drop(*this, "Summon1", kOpenWater);  // Fire against fire, at 25%.
  Wait(3);
  // The tap's share is taken off first. A quarter of 250 attacks is 62.5, about 3,125,000,000,000
  // in all.
  EXPECT_NEAR((DamageDealt() - tap) / (kAttack * 62.5), 1, 0.051);
  EXPECT_FALSE(Visible("Summon1"));

  Member(0).hp = 1;
  Drop(*this, "Item2", kOpenWater);
  EXPECT_EQ(Member(0).hp, kAttack);
  EXPECT_TRUE(Shows("500億"));
}

TEST_F(FightTest, EveryShotThatArrivesShowsItsOwnNumber) {
  // At this pace no sea urchin joins in within six shots, so the six numbers belong to the taps
  // alone.
  Begin(FullParty(), {}, EveryUni({{"rapid", 1000}}));
  for (int tap = 0; tap < 6; ++tap) TapAt({});
  WaitUntil([&] { return BulletsInFlight() == 0; });
  EXPECT_EQ(FindAll("Damage/Text").size(), 6);
}

TEST_F(FightTest, AHopelessTapStillDealsOne) {
  Begin(FullParty(), {{"def", kHuge}});
  TapAt({});
  Wait(0.5f);
  EXPECT_EQ(DamageDealt(), 1);
}

TEST_F(FightTest, TheBossHitsOneOrAllAndTheFallenLeaveAnEmptyBar) {
  // With a chance of 0 the attack picks one target, and with 10000 it strikes the whole party. The
  // attack is strong enough to fell whoever it hits, and the 1.5 seconds hold a single attack.
  for (const auto& [chance, survivors] : {std::pair{0, 4}, {10000, 0}}) {
    Begin(FullParty(), {{"rapid", 1}, {"atk", 1'000'000}, {"entire_prob", chance}});
    Wait(1.5f);
    int living = 0;
    for (int slot = 0; slot < 5; ++slot) {
      living += Member(slot).IsLiving();
      EXPECT_EQ(Member(slot).node().Find("Meter").size.x > 0, Member(slot).IsLiving());
      // The blow far exceeds the hit points left, so the bar has to stop at zero and not turn
      // negative.
      EXPECT_GE(Member(slot).node().Find("Meter").size.x, 0);
    }
    EXPECT_EQ(living, survivors);
    Wait(0.9f);
    EXPECT_EQ(FindAll("Body/Hit").size(), survivors);
  }
}

TEST_F(FightTest, ACutInStopsTapsAndTheBossesClock) {
  Begin(FullParty(), {{"rapid", 2}});
  // The tray's edge lies between these two drops: at -401 the summon goes back, at -399 it plays.
  Drop(*this, "Summon1", {0, -401});
  EXPECT_FALSE(Visible("SummonAtack00"));
  Drop(*this, "Summon1", {0, -399});
  TapAt({});
  EXPECT_EQ(BulletsInFlight(), 0);
  WaitUntil([&] { return DamageDealt() > 0; });
  // The boss attacks after 2 seconds of its own clock. After 1.5 nobody is hurt, which would fail
  // had the cut-in's time counted, and after 2.5 one is.
  Wait(1.5f);
  EXPECT_EQ(UnisAtFullHp().size(), 5);
  Wait(1);
  EXPECT_EQ(UnisAtFullHp().size(), 4);
}

TEST_F(FightTest, HealItemsReachWhomTheyShould) {
  struct Case {
    int item;
    int droppedOn;
    std::vector<int> fallen;
    std::vector<int> healed;
  };
  // Item 1 heals its target and is kept if that one has fallen. Item 2 heals three times, going on
  // from its target, passing over the fallen and wrapping round: dropped on 1 with 3 fallen it
  // reaches 1, 2 and 4; with only 3 living it heals 3 three times. Item 3 heals all the living.
  const std::vector<Case> cases{{1, 1, {}, {1}},          {1, 4, {}, {4}},           {1, 2, {2}, {}},
                                {2, 1, {3}, {1, 2, 4}},   {2, 4, {1, 2, 3}, {0, 4}}, {2, 3, {0, 1, 2, 4}, {3}},
                                {3, 0, {2}, {0, 1, 3, 4}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases.data());
    Begin(FullParty({test.item}));
    for (int slot = 0; slot < 5; ++slot) Member(slot).hp = 1;
    for (const int slot : test.fallen) Member(slot).hp = 0;
    Drop(*this, "Item1", Member(test.droppedOn).node().position);
    EXPECT_EQ(UnisAtFullHp(), test.healed);
    EXPECT_EQ(Visible("Item1/Image"), test.healed.empty());
    // Item 2 shows three numbers even when fewer sea urchins are healed, since one may be healed
    // more than once.
    EXPECT_EQ(FindAll("Heal/Text").size(), test.item == 2 ? 3 : test.healed.size());
  }
}

TEST_F(FightTest, TheWholePartysItemWorksOnlyAboveTheTray) {
  Begin(FullParty({3}));
  for (int slot = 0; slot < 5; ++slot) Member(slot).hp = 1;
  Drop(*this, "Item1", {0, -400});
  EXPECT_TRUE(UnisAtFullHp().empty());
  EXPECT_TRUE(Visible("Item1/Image"));
  Drop(*this, "Item1", {0, -399});
  EXPECT_EQ(UnisAtFullHp().size(), 5);
  EXPECT_FALSE(Visible("Item1"));
}

TEST_F(FightTest, OnlyTheFirstBattleHasAnIntroThroughWhichTheBossesClockRuns) {
  // Begin hands this on to the shell, so it must be set first.
  hasIntro = true;
  Begin(FullParty(), {{"rapid", 2}});
  EXPECT_TRUE(Visible("BattleGod"));
  EXPECT_FALSE(Shell().firstBattle);
  TapAt({});
  EXPECT_EQ(BulletsInFlight(), 0);
  Wait(2.4f);
  EXPECT_EQ(UnisAtFullHp().size(), 4);
}

TEST_F(FightTest, ABossOrSummonWithoutALineSaysNothing) {
  Begin(FullParty(), {{"rapid", 1}}, [](const JsonValue& reply) {
    reply["comments"].Clear();
    reply["summon"][0][0]["comments"].Clear();
  });
  WaitUntil([&] { return UnisAtFullHp().size() < 5; });
  EXPECT_FALSE(Visible("Comment/Bubble"));
  Drop(*this, "Summon1", kOpenWater);
  Wait(1.5f);
  // Shows that the cut-in is really playing, so the missing bubble is not just a cut-in that never
  // came.
  EXPECT_TRUE(Visible("Summon/Image"));
  EXPECT_FALSE(Visible("Speech/Bubble"));
}

TEST_F(FightTest, EveryEffectRemovesItself) {
  hasIntro = true;
  Begin(FullParty().WithAura(1, 1), {{"rapid", 4}, {"atk", 1'000'000}});
  // The baseline is taken before the first effect, so whatever is left over at the end raises the
  // count.
  const int pageChildren = Find("BossBattle").ChildCount();
  Drop(*this, "Item2", kOpenWater);
  Drop(*this, "Summon1", kOpenWater);
  Wait(3);
  Scribble(*this, 120);
  EXPECT_TRUE(Visible("Bullet/BossBattleAura"));
  WaitUntil([&] { return Visible("BattleUniDead"); });
  Boss().Damage(kHuge);
  Wait(6);
  EXPECT_EQ(Find("BossBattle").ChildCount(), pageChildren);
  EXPECT_EQ(Shell().frontCanvas->ChildCount(), 2);  // The page and the result.
}

}  // namespace

}  // namespace urchin::test
