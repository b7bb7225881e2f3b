/*
 * Checks how the home field catches up on time that passed within one step, during a pause, or
 * while the game was closed. Replay moves the field's last date back and runs a single
 * UpdateStage, so a long gap needs no real waiting. The tests then read levels, remaining growth
 * times and object counts from the shared GrowthInfo, which the stage changes as it runs. Where
 * live frames can shift a value, it is compared with a tolerance or an upper bound.
 */
#include "FieldTest.h"
#include "home/field/GrowthStage.h"

namespace urchin::test {
namespace {

class FieldTimeTest : public FieldTest {
 protected:
  /// One step over a gap of that many milliseconds.
  static bool Replay(int64_t gap) {
    // A negative gap puts the last date into the future; the step then replays nothing and brings
    // the date back to now.
    Growth().preDate = Shell().GetDateTime().AddMilliseconds(-gap);
    return SceneTree::Instance().FindFirst<GrowthStage>()->UpdateStage();
  }
};

TEST_F(FieldTimeTest, AStepReplaysItsGapInSlicesOfOneSpawnEach) {
  struct Case {
    int64_t gap;
    bool isWhole;
    int spawns;
    int64_t left;
  };
  constexpr int64_t kTenWeeks = 70LL * 86'400'000;
  StartWith({});
  // One step replays at most 1,200,000 ms, which is 40 spawns at 30,000 ms each. At 1,200,001 it
  // returns false, and the odd millisecond stays between preDate and now.
  for (const Case& each : {Case{0, true, 0, 0},
                           {-5'000, true, 0, 0},
                           {45'000, true, 2, 0},
                           {30'001, true, 1, 0},
                           {1'200'000, true, 40, 0},
                           {1'200'001, false, 40, 1},
                           {kTenWeeks, false, 40, kTenWeeks - 1'200'000}}) {
    SCOPED_TRACE(each.gap);
    // Walks a copy, because LeaveField takes objects off the field while the loop runs.
    for (const Ref<Uni>& object : std::vector(Growth().unis)) object->LeaveField();
    EXPECT_EQ(Replay(each.gap), each.isWhole);
    EXPECT_EQ(Growth().uniCount, each.spawns);
    EXPECT_EQ(Shell().GetDateTime().MillisecondsSince(Growth().preDate), each.left);
  }
}

TEST_F(FieldTimeTest, AnUrchinRipensOneLevelToASliceAndOnlyPastZero) {
  StartWith({{.id = 1, .num = kLeft, .rest = 99'999}});
  Uni& uni = *At(kLeft);
  uni.growthRest = {1'000, 10, 0};
  Replay(1'000);
  EXPECT_EQ(uni.level, 0);
  // The first shell stands at exactly 0 here, which does not count as past. The long step breaks
  // it, but its surplus is not charged to the second shell, which keeps its 10 ms until the replay
  // of 11.
  Replay(20'000);
  EXPECT_EQ(uni.level, 1);
  EXPECT_EQ(uni.growthRest[1], 10);
  Replay(11);
  Step();
  Touch(kLeft);
  EXPECT_EQ(Shell().Coin, kReward1);
}

TEST_F(FieldTimeTest, TheExtractShortensEachShellByItsTypesFactor) {
  struct Case {
    int type;
    int ex;
    int toSecondShell;  // Milliseconds; one more is needed to get past zero.
  };
  StartWith({});
  for (const Case& each : {Case{0, 3, 13'333}, {1, 5, 2'250}, {2, 4, 30'000}}) {
    SCOPED_TRACE(each.type);
    const int species = DBManager::Get("SELECT uni_id FROM BaseUni WHERE type = ?", {each.type}).at(0)["uni_id"].Int();
    StartWith({{.id = species, .num = kLeft, .rest = GrowthConfig::uniGrowthTime1}});
    // With time stopped the stage does not age the urchin, so it grows only by the diff set before
    // each UpdateGrowth.
    Growth().theWorld = true;
    Growth().ex = each.ex;
    Uni& uni = *At(kLeft);
    uni.growthRest = {GrowthConfig::uniGrowthTime1, GrowthConfig::uniGrowthTime2, 0};  // Undo the start's own time.
    for (const int step : {each.toSecondShell, 1}) {
      EXPECT_EQ(uni.level, 0);
      Growth().diff = step;
      uni.UpdateGrowth();
    }
    EXPECT_EQ(uni.level, 1);
    // The second shell takes twice as long: for type 1, 2,250 and 1 become 4,500 and 2.
    for (const int step : {2 * each.toSecondShell, 2}) {
      EXPECT_EQ(uni.level, 1);
      Growth().diff = step;
      uni.UpdateGrowth();
    }
    EXPECT_EQ(uni.level, Uni::kRipe);
  }
}

TEST_F(FieldTimeTest, StoppedTimeIsNotReplayedAndHarvestsNoUrchin) {
  StartWith({Ripe(1, kLeft), Material(kRight)});
  Growth().theWorld = true;
  Replay(600'000);
  Touch(kLeft);
  Touch(kRight);
  Growth().theWorld = false;
  Step(3);
  EXPECT_LE(Growth().uniCount, 3);  // Live time may have added one; the ten minutes would add twenty.
  EXPECT_TRUE(At(kRight)->isHarvested);
  EXPECT_FALSE(At(kLeft)->isHarvested);
}

TEST_F(FieldTimeTest, AtMostTwelveHoursAreReplayedAtTheStart) {
  constexpr int kHour = 3'600'000;
  StartWith({{.id = 1, .num = kLeft, .rest = 13 * kHour}});
  Quit();
  SkipTime(3 * kTicksPerDay);
  Start();
  EnterHome();
  // Of 13 hours, 12 are replayed and one is left. Twelve hours also hold 1,440 slices of 30
  // seconds, more than enough to fill the field.
  EXPECT_NEAR(At(kLeft)->growthRest[0], kHour, 10'000);
  EXPECT_EQ(Growth().uniCount, kFieldSlots);
}

TEST_F(FieldTimeTest, TheGodsWorkDuringAPauseWaitsForTheRoadAndIsReportedOnce) {
  StartWith({}, Regular().WithGodEntrusted());
  Growth().kamiRestTime = GrowthConfig::kamiTime;
  Peer().Next("user/save", Answer::Held());
  Pause();
  SkipTime(4 * kTicksPerHour);
  Resume();
  WaitUntil([] { return Growth().isActive; });
  EXPECT_NEAR(Growth().workingTime, GrowthConfig::kamiTime, GrowthConfig::split);
  // The report must not go out while the save is still held back.
  EXPECT_TRUE(Peer().Sent("user/add_gods2").empty());
  Peer().Release();
  Settle();
  EXPECT_TRUE(Visible("WorkingOfGod"));

  StopEngine();
  Start();
  EnterHome();
  EXPECT_EQ(Peer().Sent("user/add_gods2").size(), 1U);
}

}  // namespace
}  // namespace urchin::test
