/*
 * Runs the extract's clock by hand, without the field, and checks how the validity count sets
 * level and gauge and how used sprays return. Load and Pass write the shared GrowthInfo first and
 * then let Extract work from it, so the order inside them matters.
 */
#include "home/field/Extract.h"

#include <gtest/gtest.h>

#include "home/state/GrowthInfo.h"
#include "support/EngineDriver.h"

namespace urchin::test {

class ExtractTest : public ::testing::Test, public EngineDriver {
 protected:
  ExtractTest() { StartEngine(); }

  void Load(int count, int coolDown = 0) {
    growth().exValidityCount = count;
    growth().exRestTime = coolDown;
    extract.Init();
    // A pass of 0 ms brings level, gauge and rest up to date without wearing anything off.
    Pass(0);
  }
  void Pass(int milliseconds) {
    growth().diff = milliseconds;
    extract.UpdateExtract();
  }
  static GrowthInfo& growth() { return GrowthInfo::Instance(); }

  Extract extract;
};

// From 480,000 a full gain of 33,333 would reach 513,333, but the spray stops at 491,196, which is
// 1,000 past 490,196, the last count of level 1.
TEST_F(ExtractTest, ASprayGainsLessAtEachLevelAndStopsJustInsideTheNextBand) {
  const struct {
    int before, after, level;
  } cases[] = {{0, 46'666, 1},        {100'000, 133'333, 1}, {480'000, 491'196, 2},
               {500'000, 526'666, 2}, {880'000, 883'352, 3}, {900'000, 906'666, 3},
               {980'000, 981'392, 4}, {998'000, 999'333, 5}, {999'000, 999'000, 5}};
  for (const auto& [before, after, level] : cases) {
    SCOPED_TRACE(before);
    Load(before);
    extract.Execute();
    Pass(0);
    EXPECT_EQ(growth().exValidityCount, after);
    EXPECT_EQ(growth().ex, level);
    EXPECT_EQ(extract.rest, 199);
  }
}

TEST_F(ExtractTest, TheCountDecidesLevelAndGauge) {
  const struct {
    int count, level;
    float gauge;
  } cases[] = {{0, 0, 0},          {245'098, 1, 0.125f}, {490'196, 1, 0.25f},  {490'197, 2, 0.25f},
               {882'353, 3, 0.5f}, {980'393, 4, 0.75f},  {998'667, 4, 0.983f}, {998'668, 5, 0.983f}};
  for (const auto& [count, level, gauge] : cases) {
    SCOPED_TRACE(count);
    Load(count);
    EXPECT_EQ(growth().ex, level);
    EXPECT_NEAR(extract.scale, gauge, 0.001);
  }
}

TEST_F(ExtractTest, OneSprayComesBackEveryFifteenSeconds) {
  // 3,000,000 ms is 200 sprays of 15,000 ms each, so none is left.
  Load(0, 3'000'000);
  EXPECT_EQ(extract.rest, 0);
  EXPECT_EQ(extract.restTimeStr, "50:00");
  Pass(14'999);
  EXPECT_EQ(extract.rest, 0);
  Pass(1);
  EXPECT_EQ(extract.rest, 1);
  // The seconds are not rounded up. The 30,000 ms passed next exceed what remained, and the rest
  // stops at 200.
  Load(0, 14'001);
  EXPECT_EQ(extract.restTimeStr, "00:14");
  Pass(30'000);
  EXPECT_EQ(extract.rest, 200);
}

TEST_F(ExtractTest, AFestivalHoldsTheLevelAtFourWhileTheCountWearsOff) {
  growth().isMaturi = true;
  // By itself 1,000,000 would give level 5, as 998,668 already does.
  for (const int count : {5'000, 1'000'000}) {
    Load(count);
    Pass(2'000);
    EXPECT_EQ(growth().ex, 4);
    EXPECT_EQ(growth().exValidityCount, count - 2'000);
  }
}

}  // namespace urchin::test
