/*
 * Lures enemies onto the home field and checks what a blow destroys, how many taps beat each kind
 * and what holds an enemy back. The tests read the live field in GrowthInfo and wait on its state.
 * An enemy must be lured before NextBlow, which would otherwise have no blow to wait for.
 */
#include <set>

#include "framework/sound/SocialSound.h"
#include "home/field/Uni.h"
#include "support/GameTest.h"
#include "support/Raid.h"

namespace urchin::test {

class EnemyTest : public GameTest {
 protected:
  static GrowthInfo& growth() { return GrowthInfo::Instance(); }

  /// Waits for the next blow, and counts what it destroys.
  int NextBlow() {
    const auto isPicked = [](const Ref<Uni>& uni) { return uni->isHarvested; };
    WaitUntil([&] { return std::ranges::any_of(growth().unis, isPicked); });
    const auto picked = std::ranges::count_if(growth().unis, isPicked);
    Wait(0.5f);
    EXPECT_TRUE(std::ranges::none_of(growth().unis, isPicked));
    // The set folds duplicates, so free slot numbers and standing urchins add up to 67 just when
    // the blow neither lost a slot nor released one twice.
    EXPECT_EQ(std::set(growth().makeNums.begin(), growth().makeNums.end()).size() + growth().unis.size(), 67u);
    return static_cast<int>(picked);
  }
};

TEST_F(EnemyTest, EachKindDestroysItsShareTakesItsTapsAndOnlyTheFirstThreeHoldAGod) {
  const struct {
    EnemyKind kind;
    int destroys, taps;
    bool holdsGod;
  } cases[] = {{EnemyKind::Same, 10, 20, true},
               {EnemyKind::Alpaca, 20, 30, true},
               {EnemyKind::Squid, 30, 40, true},
               {EnemyKind::Ama, 10, 10, false},
               {EnemyKind::Taro, 10, 10, false}};
  StartAtHome(Player());
  for (const auto& [kind, destroys, taps, holdsGod] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    // An hour lets the field regrow, so that even the squid's 30 can be taken in full.
    SkipTime(kTicksPerHour);
    Wait(0.5f);
    const Ref<Enemy> enemy = LureEnemy(*this, kind);
    EXPECT_EQ(SocialSound::Instance().SoundName(), "enemy");
    EXPECT_EQ(NextBlow(), destroys);

    // One tap short must not be enough: of the 20 for Same, 19 land here and the enemy still
    // exists after the wait. The three that follow include two to spare, which must not ask for a
    // second god.
    HitEnemy(*this, taps - 1);
    Wait(1.6f);
    ASSERT_TRUE(enemy);
    const size_t requests = Peer().Sent("user/add_gods").size();
    HitEnemy(*this, 3);
    WaitUntil([&] { return !enemy; }, 2);
    Settle();
    // holdsGod adds 1 or 0 to the number of requests sent before the last taps.
    EXPECT_EQ(Peer().Sent("user/add_gods").size(), requests + holdsGod);
    EXPECT_EQ(SocialSound::Instance().SoundName(), "main");
    if (growth().theWorld) CloseDialog();
  }
}

TEST_F(EnemyTest, ABlowTakesWhatLittleThereIs) {
  StartAtHome(Player());
  LureEnemy(*this, EnemyKind::Squid);
  EXPECT_LT(NextBlow(), 30);
  EXPECT_LE(growth().uniCount, 1);
}

TEST_F(EnemyTest, AGodWonIsShownAndAFailedRequestLeavesTheFieldRunning) {
  StartAtHome(Player());
  const auto beatShark = [this] {
    LureEnemy(*this, EnemyKind::Same);
    HitEnemy(*this, 20);
    Wait(2);
  };
  Peer().Next("user/add_gods", Answer::Json(R"({"is_got": "1", "gods": {"gods_id": "1", "name": "えびす様",
      "rare": "1", "description": "", "filename": "/gods/gods01.png"}})"));
  beatShark();
  EXPECT_TRUE(Visible("AlertGods"));
  CloseDialog();

  Peer().Next("user/add_gods", Answer::CutOff());
  beatShark();
  CloseDialog();
  EXPECT_TRUE(CanTap("SplayButton"));
  EXPECT_TRUE(growth().isGrowth && !growth().theWorld);
}

TEST_F(EnemyTest, AnEnemyWaitsWhileAMenuIsOpenAndNoGodCanBeHiredMeanwhile) {
  StartAtHome(Player().WithCoin(5'000));
  LureEnemy(*this, EnemyKind::Squid);
  OpenHomeMenu(*this, "GodButton");
  Tap("EntrustButton");
  Tap("ExecuteButton");
  EXPECT_TRUE(Shows("敵を倒せ！"));
  EXPECT_TRUE(Peer().Sent("god/call").empty());
  Wait(20);
  const int grown = growth().uniCount;
  EXPECT_GE(grown, 10);
  Tap("Return");
  Tap("Return");
  // Urchins grew on behind the menu. The blow that falls afterwards takes at least as many as
  // stood then, so the enemy did wait.
  EXPECT_GE(NextBlow(), grown);
}

TEST_F(EnemyTest, NoRollIsMadeDuringAFestivalABoostOrTheGodsWatch) {
  const std::function<void()> truces[] = {
      [] { growth().isMaturi = true, growth().maturiRestTime = 30'000; },
      [] { growth().exValidityCount = 1'010'000, growth().extractInit(); },
      [] { growth().kamiRestTime = 60'000; },
  };
  for (const auto& begin : truces) {
    StartAtHome(Player());
    begin();
    growth().enemyRest = 10;
    Wait(1);
    // The countdown has to stand still at 10 for the whole second.
    EXPECT_EQ(growth().enemyRest, 10);
  }
}

}  // namespace urchin::test
