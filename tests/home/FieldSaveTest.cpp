#include "FieldTest.h"
#include "framework/scenes/PageManager.h"
#include "support/LockedFile.h"

namespace urchin::test {
namespace {

class FieldSaveTest : public FieldTest {
 protected:
  void ComeBack() {
    Start();
    EnterHome();
  }
  std::string Gains(size_t flush) {
    const auto sent = Peer().Sent("user/save").at(flush);
    return sent.at("add_coin") + " " + sent.at("add_unis") + " " + sent.at("add_materials");
  }
  void LeaveThroughMaintenance() {
    Peer().Next("user/save", Answer::Status(502, "<p>休み</p>"));
    Tap("HeavenButton");
    Tap("TitleButton");
    ASSERT_EQ(Scene(), "Title");
  }
};

TEST_F(FieldSaveTest, ClosingTheWindowKeepsFieldMoneyAndTimersButNotWhatWasHarvested) {
  StartWith(
      {Ripe(1, kLeft), Ripe(2, kRight), Material(kTop), Ripe(2, 0), {.id = 1, .num = 66, .level = 1, .rest = 60'000}});
  for (const int slot : {kLeft, kRight, kTop}) Touch(slot);
  Growth().kamiRestTime = 7'200'000;
  Quit();  // All three are still in flight.
  EXPECT_EQ(Gains(0), "22 1,1:2,1 1,1");

  ComeBack();
  EXPECT_EQ(TextOf("CoinStage/Text"), "22");
  EXPECT_EQ(RipeCount(), 1);
  EXPECT_EQ(At(0)->id, 2);
  EXPECT_NEAR(At(66)->growthRest[1], 57'000, 3'000);
  EXPECT_EQ(Growth().materialOwn[1], 2);
  EXPECT_EQ(Growth().maturiRest, 77);
  EXPECT_NEAR(Growth().kamiRestTime, 7'200'000, 5'000);
  EXPECT_EQ(Peer().Sent("top/top").at(1).at("version"), DBManager::Get("SELECT * FROM User")[0]["uni_version"].Text());
}

TEST_F(FieldSaveTest, WhatIsHarvestedDuringAFlushIsShownAndSentByTheNext) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  Peer().Next("user/save", Answer::Held());
  bool isComplete = false;
  Growth().SendUserInfo([&](const JsonValue&) { isComplete = true; });
  Touch(kRight);
  Growth().SendUserInfo();  // Dropped.
  Settle();
  Peer().Release();
  Settle();
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(Shell().Coin, kReward1 + kReward2);
  Quit();
  EXPECT_EQ(Gains(0), "10 1,1 ");
  EXPECT_EQ(Gains(1), "12 2,1 ");
}

TEST_F(FieldSaveTest, MoneyWhoseFlushAwaitsAResendIsStillShown) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  Peer().Next("user/save", Answer::Status(500));
  Growth().SendUserInfo();
  Settle();
  ASSERT_TRUE(Shows("再接続しますか？"));
  // A god request that was waiting for the road is answered with the money that the server knows of.
  Growth().ExecuteGetGods({}, /*otohime=*/false);
  Settle();
  EXPECT_EQ(Shell().Coin, kReward1);

  TapText("いいえ");
  EXPECT_EQ(Shell().Coin, kReward1);
  Growth().SendUserInfo();
  Settle();
  EXPECT_EQ(Shell().Coin, kReward1);
  EXPECT_EQ(ServerCoin(), kReward1);
}

TEST_F(FieldSaveTest, ThePauseFlushWaitsForAFreeRoad) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  Shell().Service("god/top", {}, {});
  Quit();
  EXPECT_EQ(Gains(0), "10 1,1 ");
}

TEST_F(FieldSaveTest, AKilledGameDoesNotOfferAgainWhatTheServerHasPaidFor) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  Tap("QuestButton");
  StopEngine();
  ComeBack();
  EXPECT_EQ(Shell().Coin, kReward1);
  EXPECT_EQ(RipeCount(), 1);
}

TEST_F(FieldSaveTest, GainsOutliveAReturnToTheTitleButAFestivalDoesNot) {
  StartWith({Ripe(1, kLeft), Material(kTop), Ripe(2, kRight)});
  Growth().maturiRest = 2;
  Touch(kLeft);
  Touch(kTop);
  LeaveThroughMaintenance();
  EnterHome();
  EXPECT_FALSE(Growth().isMaturi);
  EXPECT_EQ(TextOf("CoinStage/Text"), "10");
  EXPECT_EQ(Growth().uniOwn[1], 2);
  EXPECT_EQ(Growth().materialOwn[1], 2);
  Quit();
  EXPECT_EQ(Gains(1), "10 1,1 1,1");
}

TEST_F(FieldSaveTest, AnOfferToResendThatTheWayToTheTitleSweepsAwayKeepsItsGains) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  // The window is minimised while the cover falls, and the flush that this sends is spoiled.
  PageManager::Instance().ReturnToTitle();
  Peer().Next("user/save", Answer::Garbage());
  Growth().SaveInfo();
  Step();
  ASSERT_TRUE(Shell().IsShowingError());
  Settle();
  ASSERT_EQ(Scene(), "Title");
  EXPECT_FALSE(Shows("再接続しますか？"));
  EXPECT_TRUE(Growth().HasGains());
  EnterHome();
  Quit();
  EXPECT_EQ(Gains(Peer().Sent("user/save").size() - 1), "10 1,1 ");
}

TEST_F(FieldSaveTest, LeavingForTheTitleSavesTheFieldAndClosingThereStillFlushes) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  PageManager::Instance().ReturnToTitle();
  Settle();
  Quit();
  ComeBack();
  EXPECT_EQ(Shell().Coin, kReward1);
  EXPECT_EQ(RipeCount(), 1);
}

TEST_F(FieldSaveTest, ClosingAtAnyMomentOnTheWayToAPageOrSceneNeitherLosesNorRepeatsAHarvest) {
  for (const char* button : {"HeavenButton", "ShopButton"}) {
    for (const int frames : {0, 1, 10, 18, 19, 20, 22, 60}) {
      SCOPED_TRACE(testing::Message() << button << " " << frames);
      StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
      Touch(kLeft);
      TapAt(CentreOf(Find(button)));
      Step(frames);
      Quit();
      ComeBack();
      EXPECT_EQ(Shell().Coin, kReward1);
      EXPECT_EQ(RipeCount(), 1);
    }
  }
}

TEST_F(FieldSaveTest, ASaveThatCannotBeWrittenStopsPlayAndNothingIsPaidTwice) {
  for (const char* moment : {"QuestButton", "HeavenButton", "closing"}) {
    SCOPED_TRACE(moment);
    StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
    Touch(kLeft);
    const size_t flushes = Peer().Sent("user/save").size();
    {
      const LockedFile other(DataFolder() / "marobel.db", LockedFile::Hold::Writing);
      moment == std::string_view("closing") ? Pause() : Tap(moment);
      Settle();
      EXPECT_TRUE(Shows("セーブデータに書き込めない"));
      EXPECT_EQ(Scene(), "Growth");
      Resume();
      Touch(kRight);
      Settle();
      EXPECT_FALSE(At(kRight)->isHarvested);
      Quit();
    }
    EXPECT_EQ(Peer().Sent("user/save").size(), flushes);

    ComeBack();
    EXPECT_EQ(RipeCount(), 2);
    Touch(kLeft);
    Touch(kRight);
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
    Quit();
  }
}

TEST_F(FieldSaveTest, GainsThatTheClosingFlushCouldNotDeliverAreShownAndSentOnceByTheNextVisit) {
  struct Case {
    const char* name;
    std::function<void(FieldSaveTest&)> blockFlush;
    int kept;
  };
  const Case cases[] = {
      {"cut off", [](FieldSaveTest& test) { test.Peer().Next("user/save", Answer::CutOff()); }, kReward1 + kReward2},
      {"road busy to the end",
       [](FieldSaveTest& test) {
         test.Peer().Next("god/top", Answer::Held());
         Shell().Service("god/top", {}, {});
       },
       kReward1 + kReward2},
      // It may have reached the server.
      {"no reply", [](FieldSaveTest& test) { test.Peer().Next("user/save", Answer::Held()); }, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
    Touch(kLeft);
    Touch(kRight);
    test.blockFlush(*this);
    Quit();

    ComeBack();
    EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(test.kept));
    EXPECT_EQ(RipeCount(), 0);
    Growth().SendUserInfo();
    Settle();
    const auto sent = Peer().Sent("user/save");
    EXPECT_EQ(Gains(sent.size() - 1), test.kept > 0 ? "22 1,1:2,1 " : "0  ");
    EXPECT_EQ(ServerCoin(), test.kept);
    Restart();
    EnterHome();
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), test.kept);
    Quit();
  }
}

TEST_F(FieldSaveTest, ClosingDuringTheCatchUpLosesNoTime) {
  StartWith({});
  Quit();
  SkipTime(12 * kTicksPerHour);
  Start();
  TapAt({});
  WaitUntil([] { return Growth().uniCount > 0; });
  ASSERT_FALSE(Growth().isInitialized);
  Quit();
  ComeBack();
  EXPECT_EQ(RipeCount(), kFieldSlots - 1);  // And one material.
}

TEST_F(FieldSaveTest, ClosingDuringTheReplayAfterAResumeLosesNoTime) {
  StartWith({});
  Pause();
  SkipTime(3 * kTicksPerHour);
  Resume();
  Step(3);
  ASSERT_EQ(RipeCount(), 0);
  Quit();
  ComeBack();
  EXPECT_EQ(RipeCount(), kFieldSlots);
}

TEST_F(FieldSaveTest, RowsThatNoLongerFitAreSkipped) {
  StartWith({Ripe(1, kLeft),
             Ripe(2, kLeft),
             Ripe(999, 1),
             Ripe(0, 2),
             Ripe(1, -1),
             Ripe(1, kFieldSlots),
             {.id = 1, .num = 3, .level = 3},
             {.id = 1, .num = 4, .level = -1},
             {.id = 999, .num = 5, .kind = UniKind::Material},
             {.id = 1, .num = 6, .level = 1, .kind = UniKind::Material},
             {.id = 1, .num = 7, .kind = UniKind{9}}});
  ASSERT_EQ(Growth().uniCount, 1);
  EXPECT_EQ(At(kLeft)->id, 1);
  EXPECT_EQ(std::ssize(Growth().makeNums), kFieldSlots - 1);
}

TEST_F(FieldSaveTest, ASaveOrARefreshThatFailsChangesNothing) {
  StartWith({Ripe(1, kLeft)});
  Growth().SaveLocally();
  for (const char* refusal :
       {"CREATE TEMP TRIGGER a BEFORE INSERT ON PendingUni BEGIN SELECT RAISE(ABORT, 'full'); END",
        "CREATE TEMP TRIGGER b BEFORE INSERT ON BaseUni BEGIN SELECT RAISE(ABORT, 'full'); END"}) {
    DBManager::Set(refusal);
  }
  Growth().maturiRest = 5;
  EXPECT_FALSE(Growth().SaveLocally());
  Step();
  EXPECT_TRUE(Shows("セーブデータに書き込めない"));
  EXPECT_EQ(DBManager::Get("SELECT maturi_rest FROM User")[0]["maturi_rest"].Int(), 80);
  EXPECT_EQ(GrowthInfo::LoadUni().size(), 1U);

  const JsonValue species = AskServer("top/top", {{"user_id", UserId()}, {"version", 0}, {"mversion", 0}})["unis"];
  EXPECT_THROW(GrowthInfo::SetUniInfo(species, 99), Error);
  EXPECT_EQ(std::ssize(DBManager::Get("SELECT uni_id FROM BaseUni")), species.Count());
}

}  // namespace
}  // namespace urchin::test
